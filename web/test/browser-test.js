// Plays Case Studio's web page (build-web/) in Debian's chromium, headless, as a player would:
// taps through Home into level 1, sprays the case and finishes the level, reloads the page and
// finds the progress kept, opens it again in a new tab, and checks that a tap lands under the
// finger at several page sizes and pixel ratios. Any console error fails the run.
//
//   node browser-test.js [BUILD_DIR]        (scripts/test runs it after scripts/build-web)
//
// CHROMIUM names the browser (default: what `command -v chromium` finds); with CS_WEB_SHOT set,
// the page after the spray is saved there as a PNG (the picture in docs/).
'use strict';

const { chromium } = require('playwright-core');
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { execSync } = require('child_process');

const buildDir = path.resolve(process.argv[2] || path.join(__dirname, '..', '..', 'build-web'));
const failures = [];
let checks = 0;
let lastPage = null;  // the page to take a picture of when the run stops

function check(ok, what) {
  checks++;
  if (ok) {
    console.log(`  ok   ${what}`);
  } else {
    console.log(`  FAIL ${what}`);
    failures.push(what);
  }
  return ok;
}

// ---- the static server, on the loopback address only --------------------------------------
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};
function serve(root) {
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(req.url.split('?')[0]);
    const file = path.join(root, url.endsWith('/') ? url + 'index.html' : url);
    if (!file.startsWith(root)) {
      res.writeHead(403);
      res.end();
      return;
    }
    fs.readFile(file, (err, body) => {
      if (err) {
        res.writeHead(404);
        res.end();
        return;
      }
      res.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      res.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// ---- PNG screenshots to pixels (8-bit RGB or RGBA, not interlaced) -------------------------
function decodePng(buffer) {
  let pos = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (pos < buffer.length) {
    const length = buffer.readUInt32BE(pos);
    const type = buffer.toString('latin1', pos + 4, pos + 8);
    const body = buffer.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('screenshot: not an 8-bit flat PNG');
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error(`screenshot: PNG colour type ${body[9]}`);
    } else if (type === 'IDAT') {
      data.push(body);
    }
    pos += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const out = Buffer.alloc(width * height * 4);
  const row = Buffer.alloc(stride), prev = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? row[i - channels] : 0;
      const b = prev[i];
      const c = i >= channels ? prev[i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      row[i] = v & 255;
    }
    for (let x = 0; x < width; x++) {
      for (let k = 0; k < 3; k++) out[(y * width + x) * 4 + k] = row[x * channels + k];
      out[(y * width + x) * 4 + 3] = channels === 4 ? row[x * channels + 3] : 255;
    }
    row.copy(prev);
  }
  return { width, height, pixels: out };
}

// The share of pixels whose colour moved by more than a little between two pictures.
function changedShare(before, after) {
  let changed = 0;
  const n = before.width * before.height;
  for (let i = 0; i < n; i++) {
    let d = 0;
    for (let k = 0; k < 3; k++) d += Math.abs(before.pixels[i * 4 + k] - after.pixels[i * 4 + k]);
    if (d > 48) changed++;
  }
  return changed / n;
}

// ---- the page ----------------------------------------------------------------------------
class GamePage {
  constructor(page, label) {
    lastPage = page;
    this.page = page;
    this.label = label;
    this.errors = [];
    page.on('console', (m) => {
      if (m.type() === 'error') this.errors.push(m.text());
    });
    page.on('pageerror', (e) => this.errors.push(`page error: ${e.message}`));
  }

  async open(url) {
    await this.page.goto(url);
    return this.started();
  }

  // Waits for the first frame; returns its time in ms from the start of the page's load.
  async started() {
    await this.page.waitForFunction(() => window.csFirstFrameAt, null, { timeout: 30000 });
    return this.page.evaluate(() => window.csFirstFrameAt);
  }

  scene() {
    return this.page.evaluate(() => Module.ccall('cs_page_scene', 'string', [], []));
  }

  async setting(key) {
    const text = await this.page.evaluate(
      (k) => Module.ccall('cs_page_setting', 'string', ['string'], [k]), key);
    return JSON.parse(text);
  }

  // Where the game says an object is, in the page's CSS pixels (origin top left), with the
  // canvas's own measures beside it.
  async locate(selector) {
    return this.page.evaluate((sel) => {
      const place = JSON.parse(Module.ccall('cs_page_locate', 'string', ['string'], [sel]));
      if (!place.found) return place;
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      const sx = box.width / canvas.width, sy = box.height / canvas.height;
      const h = place.screen[1];
      const css = (x, y) => [box.left + x * sx, box.top + (h - y) * sy];
      const [left, bottom] = css(place.min[0], place.min[1]);
      const [right, top] = css(place.max[0], place.max[1]);
      const [px, py] = css(place.point[0], place.point[1]);
      const [vx, vy] = css(place.view[0], place.view[1] + place.view[3]);
      return {
        found: true, left, top, right, bottom, x: px, y: py,
        view: { left: vx, top: vy, width: place.view[2] * sx, height: place.view[3] * sy },
        screen: place.screen, canvas: [canvas.width, canvas.height], css: [box.width, box.height],
      };
    }, selector);
  }

  // The game's simulated adverts and system dialogs (the consent form, the review request)
  // come up between scenes as on a phone: the player closes the advert and says no.
  async dismissAdverts() {
    for (const sel of ['op:CloseAd', 'op:AnswerNo']) {
      const p = await this.locate(sel);
      if (p.found) {
        this.adverts = (this.adverts || 0) + 1;
        await this.page.mouse.click(p.x, p.y);
      }
    }
  }

  async until(what, test, seconds) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const stopped = this.errors.find((e) => e.includes('the game stopped'));
      if (stopped) throw new Error(`${this.label}: waiting for ${what}: ${stopped}`);
      await this.dismissAdverts();
      const value = await test();
      if (value) return value;
      if (Date.now() > end) throw new Error(`${this.label}: ${what} not within ${seconds} s`);
      await this.page.waitForTimeout(50);
    }
  }
  untilScene(name, seconds) {
    return this.until(`scene ${name}`, async () => (await this.scene()) === name, seconds);
  }
  untilActive(selector, seconds) {
    return this.until(`active ${selector}`, async () => {
      const p = await this.locate(selector);
      return p.found ? p : null;
    }, seconds);
  }
  untilSetting(key, value, seconds) {
    return this.until(`setting ${key} = ${value}`,
                      async () => (await this.setting(key)) === value, seconds);
  }

  async click(selector) {
    const p = await this.untilActive(selector, 5);
    await this.page.mouse.click(p.x, p.y);
  }

  // Presses on one object and moves it a little until it follows the mouse (a tool refuses
  // presses while its level is still showing it in), then moves the mouse along the points
  // and releases.
  async drag(from, points, stepMs) {
    const mouse = this.page.mouse;
    await this.until(`${from} follows the mouse`, async () => {
      // Only an object standing still can show that it follows (tools slide in first).
      const start = await this.locate(from);
      await this.page.waitForTimeout(200);
      const still = await this.locate(from);
      if (!start.found || !still.found || Math.hypot(still.x - start.x, still.y - start.y) > 0.5)
        return false;
      await mouse.move(still.x, still.y);
      await mouse.down();
      await mouse.move(still.x + 12, still.y - 16, { steps: 4 });
      await this.page.waitForTimeout(150);
      const moved = await this.locate(from);
      if (moved.found && Math.abs(moved.x - still.x - 12) < 5 && Math.abs(moved.y - still.y + 16) < 5)
        return true;
      await mouse.up();
      await this.page.waitForTimeout(300);
      return false;
    }, 20);
    for (const [x, y] of points) {
      await mouse.move(x, y, { steps: 3 });
      await this.page.waitForTimeout(stepMs);
    }
    await mouse.up();
  }

  // Animation frames the page shows in a second.
  framesPerSecond() {
    return this.page.evaluate(() => new Promise((resolve) => {
      let frames = 0;
      const start = performance.now();
      const count = () => {
        frames++;
        if (performance.now() - start < 1000) requestAnimationFrame(count);
        else resolve(frames * 1000 / (performance.now() - start));
      };
      requestAnimationFrame(count);
    }));
  }

  async screenshotOf(box) {
    const clip = { x: box.left, y: box.top, width: box.right - box.left,
                   height: box.bottom - box.top };
    return decodePng(await this.page.screenshot({ clip }));
  }

  takeErrors() {
    const e = this.errors;
    this.errors = [];
    return e;
  }
}

function line(from, to, n) {
  const out = [];
  for (let i = 1; i <= n; i++)
    out.push([from.x + (to.x - from.x) * i / n, from.y + (to.y - from.y) * i / n]);
  return out;
}

// ---- a new player's first level, a reload and a new tab -----------------------------------
async function playLevelOne(browser, url) {
  console.log('== level 1, 390 x 844 at pixel ratio 2, mouse ==');
  const context = await browser.newContext({ viewport: { width: 390, height: 844 },
                                             deviceScaleFactor: 2 });
  // As on a phone, the page's audio is held until the player first touches it (headless
  // chromium lets any page play at once).
  await context.addInitScript(() => {
    const Real = window.AudioContext;
    window.AudioContext = class extends Real {
      constructor(options) {
        super(options);
        this.suspend();
      }
    };
  });
  // Nothing leaves the loopback address: addresses elsewhere are noted and refused.
  const outside = [];
  await context.route((u) => !u.href.startsWith(url), (route) => {
    outside.push(route.request().url());
    return route.abort();
  });
  const game = new GamePage(await context.newPage(), 'level 1');
  const firstFrame = await game.open(url);
  console.log(`  first frame after ${firstFrame.toFixed(0)} ms`);
  check(await game.page.evaluate(() => !!document.getElementById('canvas').getContext('webgl2')),
        'the canvas draws with WebGL 2');
  const audioBefore = await game.page.evaluate(
    () => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);

  await game.untilScene('Home', 15);
  const accept = await game.untilActive('op:AccaptPrivacy', 5);
  check(accept.canvas[0] === accept.screen[0] && accept.canvas[1] === accept.screen[1],
        'the game draws at the canvas\'s full resolution');
  check(Math.abs(accept.canvas[0] - 390 * 2) <= 1 && Math.abs(accept.canvas[1] - 844 * 2) <= 1,
        `the canvas has the page's size in device pixels (${accept.canvas})`);
  check(Math.abs(accept.view.width / accept.view.height - 9 / 16) < 0.01 &&
          Math.abs(accept.view.width - 390) < 1 && accept.view.top > 0,
        'the portrait picture is letterboxed (9:16, full width, bars above and below)');
  await game.click('op:AccaptPrivacy');
  await game.untilSetting('PrivacyPolicyAccapt', 1, 3);
  const audioAfter = await game.until('the audio starts', () => game.page.evaluate(
    () => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running'
      && 'running'), 3).catch(() => 'not running');
  check(audioBefore === 'suspended' && audioAfter === 'running',
        `audio starts with the first tap (${audioBefore} -> ${audioAfter})`);

  await game.click('op:movetonext');
  await game.untilScene('ModeSelection', 6);
  await game.page.waitForTimeout(300);
  await game.click('op:Levelbutton');
  await game.untilScene('LevelSelection', 6);
  await game.page.waitForTimeout(400);
  await game.click('name:Level1');
  await game.untilScene('LevelCut', 6);
  await game.untilScene('LevelScene', 25);
  check(true, 'Home, mode choice, the level list and the customer lead into level 1');

  // Spray: hold the bottle and sweep it over the case, row by row.
  await game.untilActive('name:SprayBottle', 6);
  console.log(`  ${(await game.framesPerSecond()).toFixed(0)} frames a second in level 1`);
  const caseBox = await game.locate('name:PhoneCase0');
  const before = await game.screenshotOf(caseBox);
  const sweep = [];
  const rows = 9;
  for (let r = 0; r < rows; r++) {
    const y = caseBox.top + (caseBox.bottom - caseBox.top) * (r + 0.5) / rows;
    const [a, b] = r % 2 ? [caseBox.right - 4, caseBox.left + 4] : [caseBox.left + 4, caseBox.right - 4];
    sweep.push(...line({ x: a, y }, { x: b, y }, 8));
  }
  for (let pass = 0; pass < 3; pass++) {
    if (!(await game.locate('name:SprayBottle')).found) break;
    await game.drag('name:SprayBottle', sweep, 25);
    if ((await game.locate('name:GlueGun')).found) break;
  }
  const after = await game.screenshotOf(caseBox);
  if (process.env.CS_WEB_SHOT) await game.page.screenshot({ path: process.env.CS_WEB_SHOT, scale: 'css' });
  const share = changedShare(before, after);
  check(share > 0.2, `spraying painted the case (${(share * 100).toFixed(0)} % of its pixels changed)`);

  // Glue, the accessory, the reward panel and Next.
  await game.untilActive('name:GlueGun', 10);
  await game.untilActive('name:GlueSpot', 5);
  const spot = await game.locate('name:GlueSpot');
  const gun = await game.locate('name:GlueGun');
  await game.drag('name:GlueGun', line(gun, spot, 12), 30);
  await game.untilActive('name:AccessoryHint', 8);
  await game.untilActive('name:AccessoryPanel', 5);
  const hint = await game.locate('name:AccessoryHint');
  const panel = await game.locate('name:AccessoryPanel');
  await game.drag('name:AccessoryPanel', line(panel, hint, 14), 30);
  await game.untilActive('name:RewardPanal', 10);
  // Next answers once the panel has finished coming in.
  await game.until('Next opens level 2', async () => {
    const next = await game.locate('op:Next');
    if (next.found) await game.page.mouse.click(next.x, next.y);
    await game.page.waitForTimeout(400);
    return (await game.setting('Level2')) === 1;
  }, 20);
  check(true, 'level 1 finished: level 2 is open');
  console.log(`  ${game.adverts || 0} adverts and dialogs closed on the way`);
  await game.untilScene('ModeSelection', 8);

  // The progress after a reload, and in a new tab once this one is closed.
  await game.page.waitForTimeout(300);  // the last copy into the browser's storage
  await game.page.reload();
  await game.started();
  check((await game.setting('Level2')) === 1 && (await game.setting('PrivacyPolicyAccapt')) === 1,
        'after a reload level 2 is still open and the privacy notice accepted');
  await game.untilScene('Home', 15);
  await game.page.waitForTimeout(500);
  check(!(await game.locate('op:AccaptPrivacy')).found, 'the privacy notice does not come back');

  // The settings menu's rate entry opens the store page in a new tab; the game stays.
  const newTab = context.waitForEvent('page', { timeout: 15000 });
  await game.click('op:MenuBtn');
  await game.untilActive('op:RateUs', 5);
  await game.page.waitForTimeout(700);
  await game.click('op:RateUs');
  const rateTab = await newTab.catch(() => null);
  if (rateTab) await rateTab.waitForLoadState().catch(() => {});
  check(rateTab !== null && outside.includes('https://casestudio.example/store') &&
          !game.page.isClosed() && (await game.scene()) === 'Home',
        `rate us opens the store page in a new tab (${outside.join(', ') || 'nothing opened'})`);
  if (rateTab) await rateTab.close();
  const errors = game.takeErrors();
  await game.page.close();
  const tab = new GamePage(await context.newPage(), 'new tab');
  await tab.open(url);
  check((await tab.setting('Level2')) === 1, 'a new tab after closing the old one finds level 2 open');

  // The back key (Escape) opens the exit panel; leaving ends the game and the page says so.
  await tab.untilScene('Home', 15);
  await tab.page.waitForTimeout(500);
  await tab.click('op:movetonext');
  await tab.untilScene('ModeSelection', 6);
  await tab.page.keyboard.press('Escape');
  await tab.untilActive('op:ExitGame', 3);
  await tab.page.waitForTimeout(500);
  await tab.click('op:ExitGame');
  const ended = await tab.until('the page says the game ended', () => tab.page.evaluate(
    () => document.getElementById('status').textContent.includes('Thanks for playing')), 5)
    .catch(() => false);
  check(ended, 'Escape opens the exit panel, and leaving ends the game with a line on the page');
  errors.push(...tab.takeErrors());
  check(errors.length === 0, `no console errors${errors.length ? ': ' + errors.join(' | ') : ''}`);
  await context.close();
  return firstFrame;
}

// ---- taps under the finger -------------------------------------------------------------
// The sound toggle on Home: tapping it swaps SoundOnBtn and SoundOffBtn in the same place.
async function soundIsOn(game) {
  return (await game.locate('name:SoundOnBtn')).found;
}

// Taps 1 CSS pixel outside and then inside each corner of the sound button; returns how many
// inside taps reached it and how many outside taps did not (4 and 4 when all is well).
async function tapTheCorners(game) {
  const button = await game.untilActive('op:soundBtnFun', 5);
  const m = 1;  // CSS pixels inside or outside the button's edges
  const corners = [
    ['top left', button.left, button.top, 1, 1],
    ['top right', button.right, button.top, -1, 1],
    ['bottom left', button.left, button.bottom, 1, -1],
    ['bottom right', button.right, button.bottom, -1, -1],
  ];
  let inside = 0, outside = 0;
  for (const [name, x, y, dx, dy] of corners) {
    let on = await soundIsOn(game);
    await game.page.touchscreen.tap(x - dx * m, y - dy * m);
    await game.page.waitForTimeout(250);
    if ((await soundIsOn(game)) === on) outside++;
    else console.log(`    ${game.label}: a tap ${m} px outside the ${name} corner reached the button`);
    on = await soundIsOn(game);
    await game.page.touchscreen.tap(x + dx * m, y + dy * m);
    const flipped = await game.until('the sound toggle', async () => (await soundIsOn(game)) !== on,
                                     5).catch(() => false);
    if (flipped) inside++;
    else console.log(`    ${game.label}: a tap ${m} px inside the ${name} corner missed the button`);
    await game.page.waitForTimeout(250);
  }
  return [inside, outside];
}

// One page at a size and pixel ratio, touched; `turned` turns it (a phone on its side) and
// taps again.
async function tapCorners(browser, url, width, height, ratio, turned = false) {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: ratio,
                                             hasTouch: true, isMobile: true });
  const game = new GamePage(await context.newPage(), `${width}x${height}@${ratio}`);
  await game.open(url);
  await game.untilScene('Home', 40);
  const accept = await game.untilActive('op:AccaptPrivacy', 5);
  await game.page.touchscreen.tap(accept.x, accept.y);
  await game.untilSetting('PrivacyPolicyAccapt', 1, 3);
  await game.page.waitForTimeout(300);

  let [inside, outside] = await tapTheCorners(game);
  let errors = game.takeErrors();
  check(inside === 4 && outside === 4 && errors.length === 0,
        `${game.label}: taps 1 px inside the sound button's corners reach it (${inside}/4), ` +
          `1 px outside do not (${outside}/4)${errors.length ? '; errors: ' + errors.join(' | ') : ''}`);
  if (turned) {
    await game.page.setViewportSize({ width: height, height: width });
    game.label = `${width}x${height}@${ratio} turned to ${height}x${width}`;
    const sized = await game.until('the canvas follows the page', async () => {
      const p = await game.locate('op:soundBtnFun');
      return p.found && p.canvas[0] === Math.round(height * ratio) && p.screen[0] === p.canvas[0] && p;
    }, 5).catch(() => null);
    [inside, outside] = sized ? await tapTheCorners(game) : [0, 0];
    errors = game.takeErrors();
    check(sized && sized.view.left > 0 && inside === 4 && outside === 4 && errors.length === 0,
          `${game.label}: the picture stands between bars at the sides, and the corner taps ` +
            `still land (${inside}/4 inside, ${outside}/4 outside)`);
  }
  await context.close();
}

// ---- a browser that refuses to keep the data -------------------------------------------
// `refuse` runs in the page before the game: it breaks the browser's storage one way. The game
// must say so (an error naming the store, and "Progress could not be saved" on screen) and
// play on.
async function refusedStorage(browser, url, what, refuse, expected) {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 } });
  await context.addInitScript(refuse);
  const game = new GamePage(await context.newPage(), what);
  await game.open(url);
  await game.untilScene('Home', 15);
  await game.click('op:AccaptPrivacy');
  await game.untilSetting('PrivacyPolicyAccapt', 1, 3);
  const reported = await game.until('the error', async () =>
    game.errors.find((e) => e.includes('settings store') && e.includes(expected)), 5)
    .catch(() => null);
  const notice = await game.untilActive('name:SaveTroubleNotice', 3).catch(() => null);
  const others = game.errors.filter((e) => e !== reported);
  check(!!reported && !!notice && others.length === 0,
        `${what}: reported${reported ? ' ("' + reported + '")' : ' NOT'}, the notice ` +
          `${notice ? 'shows' : 'does NOT show'}${others.length ? '; other errors: ' + others.join(' | ') : ''}`);
  await context.close();
}

async function main() {
  for (const f of ['index.html', 'casestudio.js', 'casestudio.wasm', 'casestudio.data'])
    if (!fs.existsSync(path.join(buildDir, f))) {
      console.error(`browser test: ${buildDir}/${f} is missing (run scripts/build-web first)`);
      process.exit(2);
    }
  const executablePath = process.env.CHROMIUM ||
    execSync('command -v chromium', { shell: '/bin/sh' }).toString().trim();
  const server = await serve(buildDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--autoplay-policy=user-gesture-required'],
  });
  try {
    await playLevelOne(browser, url);
    console.log('== taps under the finger (touch) ==');
    // The phone sizes three pages side by side; the large one (up to 3240 x 5760 device
    // pixels, drawn without a GPU) one after the other.
    for (const [w, h] of [[360, 640], [390, 844]])
      await Promise.all([1, 2, 3].map((ratio) => tapCorners(browser, url, w, h, ratio, ratio === 2)));
    for (const ratio of [1, 2, 3]) await tapCorners(browser, url, 1080, 1920, ratio);
    console.log('== the browser refuses to store ==');
    // Every write into IndexedDB fails, as in a full storage.
    await refusedStorage(browser, url, 'a refused write', () => {
      IDBObjectStore.prototype.put = function () {
        throw new DOMException('the storage is full', 'QuotaExceededError');
      };
    }, 'did not keep');
    // No IndexedDB at all, as in some private windows.
    await refusedStorage(browser, url, 'no storage', () => {
      IDBFactory.prototype.open = function () {
        throw new DOMException('no storage in this window', 'InvalidStateError');
      };
    }, 'keeps no saved data');
  } catch (err) {
    check(false, `the run stopped: ${err.message}`);
    if (lastPage && !lastPage.isClosed()) {
      const shot = path.join(buildDir, 'browser-test-stopped.png');
      await lastPage.screenshot({ path: shot }).catch(() => {});
      console.log(`  the page when it stopped: ${shot}`);
    }
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`browser test: ${checks - failures.length} of ${checks} checks passed`);
  process.exit(failures.length ? 1 : 0);
}

if (require.main === module) main();
module.exports = { GamePage, serve, decodePng, changedShare, line, refusedStorage };
