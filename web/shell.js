// Runs inside the game's module before main: points the game at its art (/assets, packed in
// casestudio.data) and keeps its data folder in the browser's own storage (IndexedDB), so the
// player's progress survives a reload and a closed tab.
//
// The data folder (kBrowserDataDir in src/platform/store/BrowserStorage.h) is read back from the
// browser's storage before main runs. After every write the store calls Module.csSaveFiles,
// which copies the folder to the browser's storage; a copy the browser refuses is reported to
// the game (cs_storage_failed), which logs it and shows "Progress could not be saved".

var csDataDir = '/casestudio';

function csReason(err) {
  if (!err) return 'no reason given';
  if (err.message) return err.message;
  if (err.name) return err.name;
  if (err.errno !== undefined) return 'file error ' + err.errno;
  return String(err);
}

Module['preRun'] = Module['preRun'] || [];
if (typeof Module['preRun'] === 'function') Module['preRun'] = [Module['preRun']];
Module['preRun'].push(function () {
  ENV['CASESTUDIO_ASSETS'] = '/assets';
  FS.mkdir(csDataDir);
  try {
    FS.mount(IDBFS, {}, csDataDir);
  } catch (err) {
    Module['csStorageProblem'] = 'the browser storage could not be used: ' + csReason(err);
    return;
  }
  addRunDependency('casestudio-saved-data');
  FS.syncfs(true, function (err) {
    if (err) Module['csStorageProblem'] = 'the saved data could not be read: ' + csReason(err);
    removeRunDependency('casestudio-saved-data');
  });
});

// One copy at a time; writes during a copy are taken by one more copy right after it.
var csSaving = false;
var csSaveAgain = false;
Module['csSaveFiles'] = function () {
  if (Module['csStorageProblem']) return;  // reported at the store's opening already
  if (csSaving) {
    csSaveAgain = true;
    return;
  }
  csSaving = true;
  FS.syncfs(false, function (err) {
    csSaving = false;
    if (err) Module['ccall']('cs_storage_failed', null, ['string'], [csReason(err)]);
    if (csSaveAgain) {
      csSaveAgain = false;
      Module['csSaveFiles']();
    }
  });
};

// Pending copies while the page goes away or into the background.
Module['csSavesPending'] = function () {
  return csSaving || csSaveAgain;
};
