/*
 * Keeps submissions from frame to frame and turns them into sorted, batched data for a
 * RenderDevice, redoing what changed. A submission made while a drawable is being asked goes
 * through NextItem to Frame::Put, which compares it with what that item held; one made outside
 * waits in Frame::pending for the next BuildFrame. Put sets dirty flags and lists of moved and
 * stale items, which the Ensure methods work off when their result is needed. RenderFrame calls
 * BuildFrame, then DrawBuiltFrame, which draws straight to the target or, with command lists or
 * image effects, through pooled off-screen targets.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/base/Assert.h"
#include "platform/base/Log.h"
#include "platform/core/Camera.h"
#include "platform/render/Assets.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Shaders.h"

namespace cs {

// ---------------------------------------------------------------- the kept frame

namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, for corners listed around the
// quad. The values count from the item's own first vertex.
constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// One submission kept from frame to frame: a drawable's n-th submission stays the same item
// while the drawable keeps submitting, so an unchanged one costs a comparison.
struct Item {
    // As last submitted. Put finds changes by comparing against these, so altering them elsewhere
    // would hide a change.
    DrawParams p;
    DrawRecord::Kind kind = DrawRecord::Quad;
    float alphaCutoff = 0;  // masks
    uint64_t seq = 0;       // ties in draw order: the drawable's number, then its submission
    uint32_t firstVertex = 0, vertexCount = 0;  // into Frame::points, uvs and data.vertices
    uint32_t firstIndex = 0, indexCount = 0;    // into Frame::localIndices (vertex-relative)
    uint32_t changedIn = 0;                     // the last frame that changed it
    bool live = false;
    bool fresh = false;  // made this frame, nothing put in it yet
    bool stale = false;  // on Frame::stale: its vertices are to be emitted
    bool moved = false;  // on Frame::moved: its place in the draw order is to be found
};

// Strict draw order: space, layer, order, then depth with the larger value first, so depth 5 is
// drawn before depth 1 and ends up beneath it. seq settles full ties, which keeps equal drawings
// from swapping places between frames.
bool SortsBefore(const Item& a, const Item& b) {
    if (a.p.space != b.p.space) return a.p.space < b.p.space;
    if (a.p.sortingLayer != b.p.sortingLayer) return a.p.sortingLayer < b.p.sortingLayer;
    if (a.p.sortingOrder != b.p.sortingOrder) return a.p.sortingOrder < b.p.sortingOrder;
    if (a.p.depth != b.p.depth) return a.p.depth > b.p.depth;
    return a.seq < b.seq;
}

// Covers the fields SortsBefore reads, apart from seq. The two must stay in step: a sorting change
// missed here would leave the item at its old place, and the next merge would work on an unsorted
// list.
bool SameSorting(const DrawParams& a, const DrawParams& b) {
    return a.space == b.space && a.sortingLayer == b.sortingLayer &&
           a.sortingOrder == b.sortingOrder && a.depth == b.depth;
}

// The state that can split a batch. Colour is left out because it travels in the vertices: a new
// colour re-emits vertices and leaves the batches standing.
bool SameBatching(const DrawParams& a, const DrawParams& b) {
    return a.texture == b.texture && a.material == b.material && a.mask == b.mask &&
           a.maskGroup == b.maskGroup && a.clipped == b.clipped && a.clipRect == b.clipRect;
}

// Copies n values over dst; true when any differed.
template <class T>
bool CopyChanged(T* dst, const T* src, size_t n) {
    bool changed = false;
    for (size_t i = 0; i < n; ++i)
        if (!(dst[i] == src[i])) {
            dst[i] = src[i];
            changed = true;
        }
    return changed;
}

// Places in a growing array, handed out and taken back. A freed run is reused by the next
// request of the same length: quads are all four vertices, so they nearly always find one.
class Runs {
public:
    // Gives the first place of a run of n. With nothing freed, two requests for 4 give 0 and 4;
    // after Give(0, 4) the next request for 4 gets 0 again, while one for 6 gets 8, because a free
    // run is never split or joined.
    uint32_t Take(uint32_t n) {
        if (n == 0) return 0;
        auto it = free_.find(n);
        if (it != free_.end() && !it->second.empty()) {
            uint32_t at = it->second.back();
            it->second.pop_back();
            freeCount_ -= n;
            return at;
        }
        uint32_t at = end_;
        end_ += n;
        return at;
    }
    // The length must be the one the run was taken with, since it is the key under which the run
    // is found again. Zero-length runs own no place and are ignored.
    void Give(uint32_t at, uint32_t n) {
        if (n == 0) return;
        free_[n].push_back(at);
        freeCount_ += n;
    }
    // Forgets all runs handed out. Whoever calls this must take new places for everything still in
    // use, as MaybeCompact does.
    void Reset() {
        free_.clear();
        end_ = freeCount_ = 0;
    }
    uint32_t End() const { return end_; }
    uint32_t FreeCount() const { return freeCount_; }

private:
    std::unordered_map<uint32_t, std::vector<uint32_t>> free_;
    // end_ is one past the highest place handed out, so arrays indexed by place need that size.
    // freeCount_ counts places, not runs.
    uint32_t end_ = 0, freeCount_ = 0;
};

// Rounds to nearest after clamping: 0.5 gives 127.5 and so 128, while 1.2 gives 255.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

// What vertices (the camera) and batches (the camera and the target's view) are made for.
struct FrameView {
    PixelRect px;
    float camX = 0, camY = 0, halfW = 1, halfH = 1;

    // Clip-space positions depend on the camera alone. A target whose pixel view changes while the
    // camera stays the same needs new clip rectangles but no new vertices.
    bool SameCamera(const FrameView& o) const {
        return camX == o.camX && camY == o.camY && halfW == o.halfW && halfH == o.halfH;
    }
    bool operator==(const FrameView& o) const {
        return SameCamera(o) && px.x == o.px.x && px.y == o.px.y && px.w == o.px.w &&
               px.h == o.px.h;
    }
    // World points are measured from the camera centre in half-views: with camX 10 and halfW 8, x
    // = 14 gives 0.5. Points in other spaces run from 0 to the reference size, which maps to -1..1
    // whatever the camera does.
    Vec2 ToNdc(DrawSpace s, Vec2 p) const {
        if (s == DrawSpace::World) return {(p.x - camX) / halfW, (p.y - camY) / halfH};
        return {p.x / Camera::kReferenceWidth * 2 - 1, p.y / Camera::kReferenceHeight * 2 - 1};
    }
};

}  // namespace

// Everything that survives between frames. Items are named by id, and each item owns one vertex
// run and one index run. The vertex run is the same range in points, uvs and data.vertices, so
// moving it means updating all three.
struct Renderer::Frame {
    // Indexed by item id. NewItem may grow this vector, so an Item reference must not be held
    // across it; the id stays good.
    std::vector<Item> items;
    std::vector<uint32_t> freeItems;
    Runs vertexRuns, indexRuns;
    std::vector<Vec2> points;  // by vertex place, in the item's space units
    std::vector<Vec2> uvs;
    std::vector<uint16_t> localIndices;

    // Submitted outside Draw: drawn in the next frame only, before every drawable.
    struct Pending {
        // The ranges below point into pendingPoints, pendingUvs and pendingIndices, not into the
        // kept arrays.
        DrawParams p;
        DrawRecord::Kind kind;
        float alphaCutoff;
        uint32_t firstVertex, vertexCount, firstIndex, indexCount;
    };
    std::vector<Pending> pending;
    std::vector<Vec2> pendingPoints, pendingUvs;
    std::vector<uint16_t> pendingIndices;
    std::vector<uint32_t> direct;    // the items they became in the last frame
    std::vector<uint32_t> released;  // items of drawables removed since the last frame

    // Ids, each listed at most once thanks to the flag of the same name in Item. They may name
    // items released since, so users check live.
    std::vector<uint32_t> moved, stale;
    std::vector<uint32_t> order;      // quads and meshes in draw order
    std::vector<uint32_t> maskOrder;  // masks in submission order
    // Scratch lists for EnsureOrder, members so that their memory is reused.
    std::vector<uint32_t> kept, added;
    std::vector<Vec2> meshPoints;  // a mesh's vertices on their way in
    // Each flag means that the result it names no longer matches the items. A flag is cleared by
    // the Ensure method that rebuilds that result, which can be several frames later if nobody
    // asks.
    bool orderDirty = false, batchesDirty = true, recordsDirty = true;
    bool batchesHaveIndices = false, allStale = true, haveVertexView = false;
    // view belongs to the frame being built; the other two remember the view for which the batches
    // and the vertices were last made.
    FrameView view, batchView, vertexView;
    uint32_t number = 0;  // frames built
    FrameData data;
    std::vector<DrawRecord> records;
    FrameChanges* changes = nullptr;
    const Texture* white = nullptr;

    // Reuses a released id before growing the list. The ranges start empty, so the first Put takes
    // new runs, and fresh tells it not to trust whatever the former user left in the other fields.
    uint32_t NewItem(uint64_t seq) {
        uint32_t id;
        if (!freeItems.empty()) {
            id = freeItems.back();
            freeItems.pop_back();
        } else {
            id = static_cast<uint32_t>(items.size());
            items.emplace_back();
        }
        Item& it = items[id];
        it.live = it.fresh = true;
        it.seq = seq;
        it.firstVertex = it.vertexCount = it.firstIndex = it.indexCount = 0;
        it.changedIn = 0;
        return id;
    }

    // Gives the runs and the id back at once, so the next submission may take them over. The id
    // can still stand in order, moved or stale; those lists skip it while it is not live, and Put
    // marks it moved if it is reused.
    void Release(uint32_t id) {
        Item& it = items[id];
        CS_ASSERT(it.live, "renderer item ", id, " released twice");
        it.live = false;
        vertexRuns.Give(it.firstVertex, it.vertexCount);
        indexRuns.Give(it.firstIndex, it.indexCount);
        it.vertexCount = it.indexCount = 0;
        freeItems.push_back(id);
        orderDirty = batchesDirty = recordsDirty = true;
        ++changes->dropped;
        changes->reordered = true;
    }

    // The item leaves its old place when EnsureOrder next runs and is merged in again by its new
    // sorting.
    void MarkMoved(uint32_t id) {
        Item& it = items[id];
        if (!it.moved) {
            it.moved = true;
            moved.push_back(id);
        }
        orderDirty = true;
        changes->reordered = true;
    }

    void MarkStale(uint32_t id) {
        Item& it = items[id];
        if (!it.stale) {
            it.stale = true;
            stale.push_back(id);
        }
    }

    // Reports an item's owner at most once in a frame, using the frame number as the mark. An
    // owner with several changed items is listed once for each.
    void NoteChanged(uint32_t id) {
        Item& it = items[id];
        if (it.changedIn != number) {
            it.changedIn = number;
            changes->changed.push_back(it.p.owner);
        }
    }

    // Puts a submission into item `id`, marking only what differs from what it held.
    void Put(uint32_t id, const DrawParams& p, DrawRecord::Kind kind, float cutoff, const Vec2* pts,
             const Vec2* uv, uint32_t nv, const uint16_t* idx, uint32_t ni) {
        Item& it = items[id];
        // A reused item still holds its former user's parameters; fresh makes every comparison
        // below count as a difference even when they happen to match.
        const bool fresh = it.fresh;
        it.fresh = false;
        const bool sameKind = !fresh && kind == it.kind;
        // The comparisons must all come before p is stored, or the item would be compared with
        // itself.
        if (!sameKind || !SameSorting(p, it.p)) MarkMoved(id);
        if (!sameKind || !SameBatching(p, it.p) || cutoff != it.alphaCutoff) batchesDirty = true;
        bool changed = !sameKind || !(p == it.p) || cutoff != it.alphaCutoff;
        if (changed) recordsDirty = true;
        // Vertices carry the colour and are projected by space, so either one forces them to be
        // emitted again. The kind matters too, since masks are emitted white.
        bool stalePoints = !sameKind || !(p.color == it.p.color) || p.space != it.p.space;
        it.p = p;
        it.kind = kind;
        it.alphaCutoff = cutoff;
        // A run has a fixed length, so another vertex count needs another run. A new item comes
        // through here with a count of 0, and giving back that empty run does nothing.
        if (nv != it.vertexCount) {
            vertexRuns.Give(it.firstVertex, it.vertexCount);
            it.firstVertex = vertexRuns.Take(nv);
            it.vertexCount = nv;
            // Grown by the highest place in use, never shrunk here. Reused runs lie below that end
            // already.
            if (points.size() < vertexRuns.End()) {
                points.resize(vertexRuns.End());
                uvs.resize(vertexRuns.End());
            }
            std::copy(pts, pts + nv, points.begin() + it.firstVertex);
            std::copy(uv, uv + nv, uvs.begin() + it.firstVertex);
            // The indices in the batches contain firstVertex, so moving the run makes them point
            // at the wrong vertices until they are rebuilt.
            batchesDirty = recordsDirty = stalePoints = true;
        } else {
            // Both copies must run: no short cut.
            bool a = CopyChanged(points.data() + it.firstVertex, pts, nv);
            bool b = CopyChanged(uvs.data() + it.firstVertex, uv, nv);
            stalePoints = stalePoints || a || b;
        }
        // Index changes touch the batches but not the vertices: the same corners may be joined
        // differently without being projected again.
        if (ni != it.indexCount) {
            indexRuns.Give(it.firstIndex, it.indexCount);
            it.firstIndex = indexRuns.Take(ni);
            it.indexCount = ni;
            if (localIndices.size() < indexRuns.End()) localIndices.resize(indexRuns.End());
            std::copy(idx, idx + ni, localIndices.begin() + it.firstIndex);
            batchesDirty = changed = true;
        } else if (CopyChanged(localIndices.data() + it.firstIndex, idx, ni)) {
            batchesDirty = changed = true;
        }
        if (stalePoints) MarkStale(id);
        if (changed || stalePoints) NoteChanged(id);
    }

    // Copies the geometry, because the caller's arrays need not outlive the submission. The item
    // itself is made later, in TakeDirect.
    void AddPending(const DrawParams& p, DrawRecord::Kind kind, float cutoff, const Vec2* pts,
                    const Vec2* uv, uint32_t nv, const uint16_t* idx, uint32_t ni) {
        pending.push_back({p, kind, cutoff, static_cast<uint32_t>(pendingPoints.size()), nv,
                           static_cast<uint32_t>(pendingIndices.size()), ni});
        pendingPoints.insert(pendingPoints.end(), pts, pts + nv);
        pendingUvs.insert(pendingUvs.end(), uv, uv + nv);
        pendingIndices.insert(pendingIndices.end(), idx, idx + ni);
    }

    // Last frame's direct submissions and removed drawables go; this frame's direct ones come.
    void TakeDirect() {
        // Releasing comes first so that this frame's submissions can take over the freed ids and
        // runs. A direct submission therefore costs a release and a new item in each frame it is
        // repeated.
        for (uint32_t id : released) Release(id);
        released.clear();
        for (uint32_t id : direct) Release(id);
        direct.clear();
        for (size_t k = 0; k < pending.size(); ++k) {
            const Pending& q = pending[k];
            // The submission's position serves as seq, with the upper 32 bits zero, whereas a
            // drawable has its number there.
            uint32_t id = NewItem(k);
            Put(id, q.p, q.kind, q.alphaCutoff, pendingPoints.data() + q.firstVertex,
                pendingUvs.data() + q.firstVertex, q.vertexCount,
                pendingIndices.data() + q.firstIndex, q.indexCount);
            direct.push_back(id);
        }
        pending.clear();
        pendingPoints.clear();
        pendingUvs.clear();
        pendingIndices.clear();
    }

    // When more than half the vertex places are holes, everything moves together again.
    void MaybeCompact() {
        constexpr uint32_t kSmall = 4096;
        // Small amounts of waste are left alone. Past 4096 free places the test is a share of the
        // whole: with 10000 places, 4999 free ones stay and 5000 start the move.
        if (vertexRuns.FreeCount() < kSmall || vertexRuns.FreeCount() * 2 < vertexRuns.End())
            return;
        std::vector<Vec2> newPoints, newUvs;
        std::vector<uint16_t> newIndices;
        vertexRuns.Reset();
        indexRuns.Reset();
        for (Item& it : items) {
            if (!it.live) continue;
            // After the reset both runs come straight from the end, so v and i equal the sizes the
            // new arrays have before the copies below. The copies must therefore be made in this
            // same loop order.
            uint32_t v = vertexRuns.Take(it.vertexCount), i = indexRuns.Take(it.indexCount);
            newPoints.insert(newPoints.end(), points.begin() + it.firstVertex,
                             points.begin() + it.firstVertex + it.vertexCount);
            newUvs.insert(newUvs.end(), uvs.begin() + it.firstVertex,
                          uvs.begin() + it.firstVertex + it.vertexCount);
            // Copied without change because they count from the item's own first vertex.
            newIndices.insert(newIndices.end(), localIndices.begin() + it.firstIndex,
                              localIndices.begin() + it.firstIndex + it.indexCount);
            it.firstVertex = v;
            it.firstIndex = i;
        }
        points = std::move(newPoints);
        uvs = std::move(newUvs);
        localIndices = std::move(newIndices);
        // Every live item may have a new place, so all vertices are emitted again and the batch
        // indices rebuilt. The draw order holds ids and is not affected.
        allStale = batchesDirty = true;
    }

    // The draw order: what kept its sorting keeps its place, what came or changed is sorted
    // on its own and merged in.
    void EnsureOrder() {
        if (!orderDirty) return;
        // A moved item has new sorting values while still standing at its old place. It has to
        // leave the list first, because std::merge needs both inputs sorted.
        auto keep = [&](uint32_t id) { return items[id].live && !items[id].moved; };
        auto before = [&](uint32_t a, uint32_t b) { return SortsBefore(items[a], items[b]); };
        auto bySeq = [&](uint32_t a, uint32_t b) { return items[a].seq < items[b].seq; };
        // Example: A, B, C have sorting orders 1, 2, 3 and B changes to 5. A and C are kept, B is
        // sorted alone, and the merge gives A, C, B. Only the additions are sorted; the rest costs
        // one pass.
        auto mergeInto = [&](std::vector<uint32_t>& into, std::vector<uint32_t>& add, auto less) {
            kept.clear();
            for (uint32_t id : into)
                if (keep(id)) kept.push_back(id);
            std::sort(add.begin(), add.end(), less);
            into.resize(kept.size() + add.size());
            std::merge(kept.begin(), kept.end(), add.begin(), add.end(), into.begin(), less);
        };
        std::vector<uint32_t> addMasks;
        added.clear();
        for (uint32_t id : moved) {
            const Item& it = items[id];
            // Released after it was marked; it is dropped from the lists by keep and not added
            // again.
            if (!it.live) continue;
            (it.kind == DrawRecord::Mask ? addMasks : added).push_back(id);
        }
        mergeInto(order, added, before);
        // Masks go by submission alone; their sorting layer, order and depth play no part. An item
        // that changed between mask and drawing is marked moved, so it leaves one list and enters
        // the other.
        mergeInto(maskOrder, addMasks, bySeq);
        // Cleared after both merges, since keep reads the flag.
        for (uint32_t id : moved) items[id].moved = false;
        moved.clear();
        orderDirty = false;
        batchesDirty = recordsDirty = true;
    }

    // Projects two opposite corners and scales them from -1..1 to the view's pixels. In a view 800
    // wide starting at 0, a span from -0.5 to 0.25 becomes x = 200 and width 300. Taking min and
    // max lets a rectangle of negative size work too.
    void ClipPixels(const DrawParams& p, int out[4]) const {
        const PixelRect& v = view.px;
        Vec2 a = view.ToNdc(p.space, {p.clipRect.x, p.clipRect.y});
        Vec2 b = view.ToNdc(p.space, {p.clipRect.x + p.clipRect.w, p.clipRect.y + p.clipRect.h});
        float x0 = v.x + (std::min(a.x, b.x) + 1) * 0.5f * v.w;
        float x1 = v.x + (std::max(a.x, b.x) + 1) * 0.5f * v.w;
        float y0 = v.y + (std::min(a.y, b.y) + 1) * 0.5f * v.h;
        float y1 = v.y + (std::max(a.y, b.y) + 1) * 0.5f * v.h;
        // Rounded outwards, so partly covered pixels stay inside: 200.4 to 499.2 gives 200 and
        // width 300.
        out[0] = static_cast<int>(std::floor(x0));
        out[1] = static_cast<int>(std::floor(y0));
        out[2] = std::max(0, static_cast<int>(std::ceil(x1)) - out[0]);
        out[3] = std::max(0, static_cast<int>(std::ceil(y1)) - out[1]);
    }

    // Batches (and, for a device, the indices in draw order), made again only when the order,
    // a batch's state, an item's index run or the view changed.
    void EnsureBatches(bool withIndices) {
        EnsureOrder();
        const bool sameView = batchView == view;
        // Batches made without indices do for counting, but a caller that wants indices makes them
        // again.
        if (!batchesDirty && sameView && (batchesHaveIndices || !withIndices)) return;
        auto& d = data;
        d.batches.clear();
        if (withIndices) d.indices.clear();
        // Counts indices even when none are written, so the batch ranges come out the same either
        // way.
        uint32_t total = 0;
        auto addIndices = [&](const Item& it) {
            if (withIndices)
                for (uint32_t i = 0; i < it.indexCount; ++i)
                    d.indices.push_back(it.firstVertex + localIndices[it.firstIndex + i]);
            total += it.indexCount;
        };
        for (uint32_t id : maskOrder) {
            const Item& m = items[id];
            // Null and the white texture become the same pointer here, so plain drawings share a
            // batch with each other.
            const Texture* tex = m.p.texture ? m.p.texture : white;
            FrameBatch* last = d.batches.empty() ? nullptr : &d.batches.back();
            if (!last || last->texture != tex || last->maskGroup != m.p.maskGroup ||
                last->alphaCutoff != m.alphaCutoff) {
                FrameBatch b;
                b.isMask = true;
                b.texture = tex;
                b.maskGroup = m.p.maskGroup;
                b.alphaCutoff = m.alphaCutoff;
                b.firstIndex = total;
                d.batches.push_back(b);
                // The pointer is taken again after push_back, which may have moved the whole
                // vector.
                last = &d.batches.back();
            }
            addIndices(m);
            last->indexCount = total - last->firstIndex;
        }
        // Marks where the masks end, so that the first drawing starts its own batch and never
        // joins the last mask batch.
        const size_t maskBatches = d.batches.size();
        for (uint32_t id : order) {
            const Item& it = items[id];
            const DrawParams& p = it.p;
            const Texture* tex = p.texture ? p.texture : white;
            // Without a mask interaction the group has no meaning. Setting it to 0 keeps drawings
            // that differ in nothing else in one batch.
            int group =
                p.mask == MaskInteraction::None ? 0 : std::clamp(p.maskGroup, 0, kMaskGroups - 1);
            int clip[4] = {0, 0, 0, 0};
            if (p.clipped) ClipPixels(p, clip);
            FrameBatch* last = d.batches.size() > maskBatches ? &d.batches.back() : nullptr;
            // Only neighbours in the draw order are joined; reaching further back would change
            // what covers what. Clips are compared in pixels, so different rectangles that round
            // to the same pixels still share a batch.
            bool same = last && last->texture == tex && last->material == p.material &&
                        last->mask == p.mask && last->maskGroup == group &&
                        last->clipped == p.clipped &&
                        (!p.clipped || std::equal(clip, clip + 4, last->clip));
            if (!same) {
                FrameBatch b;
                b.texture = tex;
                b.material = p.material;
                b.mask = p.mask;
                b.maskGroup = group;
                b.clipped = p.clipped;
                std::copy(clip, clip + 4, b.clip);
                b.firstIndex = total;
                d.batches.push_back(b);
                last = &d.batches.back();
            }
            addIndices(it);
            last->indexCount = total - last->firstIndex;
        }
        batchView = view;
        batchesDirty = false;
        batchesHaveIndices = withIndices;
        if (withIndices) d.indicesChanged = true;
    }

    // Writes one item's vertices, projected and with premultiplied colour: {1, 0.5, 0, 0.5}
    // becomes the bytes 128, 64, 0, 128. Masks come out opaque white whatever colour they were
    // given. data.vertices must already cover the item's run.
    void Emit(const Item& it) {
        Color c = it.kind == DrawRecord::Mask ? Color{1, 1, 1, 1} : it.p.color;
        uint8_t r = ToByte(c.r * c.a), g = ToByte(c.g * c.a), b = ToByte(c.b * c.a),
                a = ToByte(c.a);
        for (uint32_t v = it.firstVertex; v < it.firstVertex + it.vertexCount; ++v) {
            Vec2 n = vertexView.ToNdc(it.p.space, points[v]);
            data.vertices[v] = {n.x, n.y, uvs[v].x, uvs[v].y, r, g, b, a};
        }
        changes->emitted += static_cast<int>(it.vertexCount);
    }

    // Vertices of what changed (of everything when the camera moved), with the runs changed.
    void EnsureVertices() {
        // The camera is part of each stored position, so moving it makes all of them wrong, items
        // in reference units included, which are simply emitted again with the rest.
        if (!haveVertexView || !vertexView.SameCamera(view)) {
            vertexView = view;
            haveVertexView = true;
            allStale = true;
        }
        auto& d = data;
        // Must come before any Emit, which writes by place and does not grow the array.
        if (d.vertices.size() != vertexRuns.End()) d.vertices.resize(vertexRuns.End());
        if (allStale) {
            for (const Item& it : items)
                if (it.live) Emit(it);
            // Whole-array marking makes single runs pointless. The flag stays set until
            // DrawBuiltFrame clears it, so frames built without being drawn do not lose the mark.
            d.allVerticesChanged = true;
            d.changedVertices.clear();
        } else {
            for (uint32_t id : stale) {
                const Item& it = items[id];
                if (!it.live || it.vertexCount == 0) continue;
                Emit(it);
                // Added to the runs already listed, which are still there if an earlier build has
                // not been drawn.
                d.changedVertices.push_back({it.firstVertex, it.vertexCount});
            }
            auto& runs = d.changedVertices;
            std::sort(runs.begin(), runs.end());
            size_t out = 0;
            for (size_t i = 0; i < runs.size(); ++i) {
                // Joins runs that overlap or touch: (0,4), (4,4), (12,4) become (0,8), (12,4). out
                // never passes i, so the list can be rewritten in place.
                if (out > 0 && runs[out - 1].first + runs[out - 1].second >= runs[i].first) {
                    uint32_t end = std::max(runs[out - 1].first + runs[out - 1].second,
                                            runs[i].first + runs[i].second);
                    runs[out - 1].second = end - runs[out - 1].first;
                } else {
                    runs[out++] = runs[i];
                }
            }
            runs.resize(out);
        }
        // The flags are cleared for released items too; otherwise a reused id would count as
        // listed already and its new vertices would never be emitted.
        for (uint32_t id : stale) items[id].stale = false;
        stale.clear();
        allStale = false;
    }

    // Describes the frame for callers of LastFrame, masks first, then drawings in draw order. It
    // needs no vertices or batches, and textures are reported as submitted, so a missing one stays
    // null here.
    void EnsureRecords() {
        EnsureOrder();
        if (!recordsDirty) return;
        records.clear();
        records.reserve(maskOrder.size() + order.size());
        for (uint32_t id : maskOrder) {
            const Item& m = items[id];
            DrawRecord rec;
            rec.kind = DrawRecord::Mask;
            rec.owner = m.p.owner;
            rec.texture = m.p.texture;
            rec.space = m.p.space;
            rec.maskGroup = m.p.maskGroup;
            rec.vertexCount = static_cast<int>(m.vertexCount);
            records.push_back(rec);
        }
        for (uint32_t id : order) {
            const Item& it = items[id];
            const DrawParams& p = it.p;
            DrawRecord rec;
            rec.kind = it.kind;
            rec.owner = p.owner;
            rec.texture = p.texture;
            rec.material = p.material;
            rec.space = p.space;
            rec.sortingLayer = p.sortingLayer;
            rec.sortingOrder = p.sortingOrder;
            rec.depth = p.depth;
            rec.mask = p.mask;
            rec.maskGroup =
                p.mask == MaskInteraction::None ? 0 : std::clamp(p.maskGroup, 0, kMaskGroups - 1);
            rec.color = p.color;
            rec.vertexCount = static_cast<int>(it.vertexCount);
            records.push_back(rec);
        }
        recordsDirty = false;
    }
};

// Registers the built-in shaders, makes the white texture that stands in for a null one, and gives
// Frame its raw pointers to that texture and to changes_. Both must be set before the first item
// is put or released.
Renderer::Renderer(std::shared_ptr<RenderDevice> device)
    : device_(std::move(device)),
      assets_(std::make_unique<Assets>(*this)),
      frame_(std::make_unique<Frame>()) {
    RegisterShader(kShaderSpritesDefault, kSpritesDefaultFragment);
    RegisterShader(kShaderBlitCopy, kBlitCopyFragment);
    RegisterShader(kShaderAlphaDilate, kAlphaDilateFragment);
    Image white;
    white.width = white.height = 4;
    white.rgba.assign(4 * 4 * 4, 255);
    white_ = CreateTexture(white, false);
    frame_->white = white_.get();
    frame_->changes = &changes_;
}

// Detaches the drawables first, since they can outlive the renderer and would otherwise keep
// pointing at it. Their item ids are left behind and cleared when they are added to a renderer
// again.
Renderer::~Renderer() {
    for (Drawable* d : drawables_)
        if (d) {
            d->renderer_ = nullptr;
            d->rendererSlot_ = d->queueSlot_ = Drawable::kNoSlot;
        }
    // Released by hand, so that textures and targets held here go while this renderer still holds
    // its device.
    assets_.reset();
    pool_.clear();
    lists_.clear();
    effects_.clear();
    frame_.reset();
    white_.reset();
}

bool Renderer::HasGpu() const {
    return device_->IsGpu();
}

// Flips and premultiplies a copy for the device. Sizes below 1 become 1, and an image with too few
// bytes for its size gives a fully transparent texture instead of reading past its end.
TexturePtr Renderer::CreateTexture(const Image& image, bool smooth) {
    int w = std::max(image.width, 1), h = std::max(image.height, 1);
    std::vector<uint8_t> flipped(static_cast<size_t>(w) * h * 4, 0);
    if (image.rgba.size() >= flipped.size()) {
        // Bottom row first and premultiplied, so v = 0 is the bottom and blending is exact.
        for (int y = 0; y < h; ++y) {
            const uint8_t* src = image.Pixel(0, h - 1 - y);
            uint8_t* dst = &flipped[static_cast<size_t>(y) * w * 4];
            for (int x = 0; x < w; ++x, src += 4, dst += 4) {
                unsigned a = src[3];
                // Adding 127 before dividing rounds to nearest: 200 at alpha 128 is 25600 + 127,
                // and dividing by 255 gives 100.
                dst[0] = static_cast<uint8_t>((src[0] * a + 127) / 255);
                dst[1] = static_cast<uint8_t>((src[1] * a + 127) / 255);
                dst[2] = static_cast<uint8_t>((src[2] * a + 127) / 255);
                dst[3] = static_cast<uint8_t>(a);
            }
        }
    }
    uint32_t id = device_->CreateTexture(w, h, flipped.data(), smooth);
    return std::make_shared<Texture>(device_, id, w, h);
}

TexturePtr Renderer::WhiteTexture() {
    return white_;
}

// ---------------------------------------------------------------- submission

void Renderer::SubmitQuad(const DrawParams& p, const Affine2& transform, Rect local, Rect uv) {
    // bottom left, bottom right, top right, top left
    const Vec2 points[4] = {transform.Apply({local.x, local.y}),
                            transform.Apply({local.x + local.w, local.y}),
                            transform.Apply({local.x + local.w, local.y + local.h}),
                            transform.Apply({local.x, local.y + local.h})};
    const Vec2 uvs[4] = {
        {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    auto& f = *frame_;
    // drawing_ is set only while Ask runs a Draw. Outside it there is no drawable whose item could
    // be matched, so the submission waits for the next frame.
    if (!drawing_) {
        f.AddPending(p, DrawRecord::Quad, 0, points, uvs, 4, kQuadIndices, 6);
        return;
    }
    f.Put(NextItem(), p, DrawRecord::Quad, 0, points, uvs, 4, kQuadIndices, 6);
}

void Renderer::SubmitMesh(const DrawParams& p, const Affine2& transform,
                          std::span<const MeshVertex> vertices, std::span<const uint16_t> indices) {
    if (vertices.empty() || indices.size() < 3) return;
    // A trailing incomplete triangle is cut off: 8 indices leave 6. The cut ones are not checked
    // either, as they are never drawn.
    const size_t usable = indices.size() - indices.size() % 3;
    for (size_t i = 0; i < usable; ++i) {
        if (indices[i] >= vertices.size()) {
            Log::Error(Str("mesh index ", indices[i], " is past its ", vertices.size(),
                           " vertices; mesh not drawn"));
            return;
        }
    }
    auto& f = *frame_;
    const size_t n = vertices.size();
    // One scratch array for both halves, reused between calls. Put and AddPending copy out of it,
    // so the next mesh may overwrite it.
    f.meshPoints.resize(2 * n);  // positions, then uvs
    for (size_t v = 0; v < n; ++v) {
        f.meshPoints[v] = transform.Apply(vertices[v].position);
        f.meshPoints[n + v] = vertices[v].uv;
    }
    const auto nv = static_cast<uint32_t>(n), ni = static_cast<uint32_t>(usable);
    if (!drawing_) {
        f.AddPending(p, DrawRecord::Mesh, 0, f.meshPoints.data(), f.meshPoints.data() + n, nv,
                     indices.data(), ni);
        return;
    }
    f.Put(NextItem(), p, DrawRecord::Mesh, 0, f.meshPoints.data(), f.meshPoints.data() + n, nv,
          indices.data(), ni);
}

void Renderer::SubmitMask(const MaskParams& m) {
    DrawParams p;
    p.texture = m.texture;
    p.space = m.space;
    // Clamped here because the mask batches use the stored group as it is: 9 becomes 7 and -1
    // becomes 0.
    p.maskGroup = std::clamp(m.maskGroup, 0, kMaskGroups - 1);
    p.owner = m.owner;
    const Affine2& t = m.transform;
    const Rect& l = m.local;
    const Rect& uv = m.uv;
    const Vec2 points[4] = {t.Apply({l.x, l.y}), t.Apply({l.x + l.w, l.y}),
                            t.Apply({l.x + l.w, l.y + l.h}), t.Apply({l.x, l.y + l.h})};
    const Vec2 uvs[4] = {
        {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    auto& f = *frame_;
    if (!drawing_) {
        f.AddPending(p, DrawRecord::Mask, m.alphaCutoff, points, uvs, 4, kQuadIndices, 6);
        return;
    }
    f.Put(NextItem(), p, DrawRecord::Mask, m.alphaCutoff, points, uvs, 4, kQuadIndices, 6);
}

// Matches submissions by position: the drawable's n-th call gets its n-th item again. A drawable
// that inserts one submission before the others shifts them all, which is still correct but makes
// each be compared with another's old content.
uint32_t Renderer::NextItem() {
    Drawable& d = *drawing_;
    const uint32_t sub = drawCursor_++;
    if (sub < d.rendererItems_.size()) return d.rendererItems_[sub];
    // Drawable number in the upper half, submission in the lower: on a tie, an earlier-added
    // drawable comes first, and within one drawable the earlier submission.
    uint32_t id = frame_->NewItem((static_cast<uint64_t>(d.rendererNumber_) << 32) | sub);
    d.rendererItems_.push_back(id);
    return id;
}

// The drawables marked since the last frame, and those drawn every frame, in the order added.
void Renderer::AskDrawables() {
    asking_.clear();
    // The queue is emptied before any Draw runs, so a drawable that marks itself changed while
    // drawing lands in the next frame's queue and not in the list being walked.
    asking_.swap(toAsk_);
    size_t kept = 0;
    for (Drawable* d : asking_) {
        if (!d) continue;
        // Cleared before drawing, because the slot refers to the old queue. Left set, it would
        // make AskToDraw ignore new requests.
        d->queueSlot_ = Drawable::kNoSlot;
        asking_[kept++] = d;
    }
    asking_.resize(kept);
    auto byPlace = [](const Drawable* a, const Drawable* b) {
        return a->rendererSlot_ < b->rendererSlot_;
    };
    // Places follow the order of adding, and the queue is often sorted already, so the cheaper
    // check comes first.
    if (!std::is_sorted(asking_.begin(), asking_.end(), byPlace))
        std::sort(asking_.begin(), asking_.end(), byPlace);
    for (Drawable* d : asking_) {
        // Only a drawable taking itself away from inside its Draw leaves the list.
        if (HasDrawable(d)) Ask(*d);
        // Queues a drawable that draws each frame for the next one, unless it has just removed
        // itself.
        if (!d->onlyWhenChanged_ && HasDrawable(d)) AskToDraw(*d);
    }
}

// Runs one Draw with the submission methods pointed at this drawable's items. drawCursor_ counts
// the submissions, and comparing it with the number of items shows whether some were not submitted
// again.
void Renderer::Ask(Drawable& d) {
    if (d.onlyWhenChanged_) ++changes_.asked;
    drawing_ = &d;
    drawCursor_ = 0;
    d.Draw(*this);
    drawing_ = nullptr;
    // Kept as it was (a drawable taking itself away is never drawn-and-kept).
    if (d.rendererDrawn_ && drawCursor_ == d.rendererItems_.size()) return;
    FinishDrawing(d);
}

void Renderer::FinishDrawing(Drawable& d) {
    auto& f = *frame_;
    if (!HasDrawable(&d)) {
        // It took itself away while drawing: what it submitted after that goes too.
        for (uint32_t id : d.rendererItems_) f.released.push_back(id);
        d.rendererItems_.clear();
        return;
    }
    // Drops what was not submitted this time: with five items and three submissions, the last two
    // are released, from the end so that the rest keep their positions.
    while (d.rendererItems_.size() > drawCursor_) {
        f.Release(d.rendererItems_.back());
        d.rendererItems_.pop_back();
    }
    d.rendererDrawn_ = true;
}

// Slots are numbers within one renderer, so a drawable on another one may hold a slot that is
// valid here. Comparing the pointer settles whose it is.
bool Renderer::HasDrawable(const Drawable* d) const {
    const size_t slot = d->rendererSlot_;
    return slot < drawables_.size() && drawables_[slot] == d;
}

void Renderer::AddDrawable(Drawable* d) {
    if (!d || HasDrawable(d)) return;
    // A drawable is on one renderer at a time.
    if (d->renderer_) d->renderer_->RemoveDrawable(d);
    // Anything it still lists belongs to a renderer that is gone without taking it away.
    d->rendererItems_.clear();
    d->rendererSlot_ = drawables_.size();
    // A new number at each adding, so a drawable removed and added again goes behind the others on
    // a sorting tie.
    d->rendererNumber_ = nextNumber_++;
    d->rendererDrawn_ = false;
    d->renderer_ = this;
    drawables_.push_back(d);
    AskToDraw(*d);
}

// The drawable must be on a renderer; the pointer is used without a check.
void Drawable::Queue() {
    renderer_->AskToDraw(*this);
}

// Queues a drawable at most once; queueSlot_ both marks it as waiting and tells RemoveDrawable
// which entry to blank.
void Renderer::AskToDraw(Drawable& d) {
    if (d.queueSlot_ != Drawable::kNoSlot) return;
    d.queueSlot_ = toAsk_.size();
    toAsk_.push_back(&d);
}

void Renderer::RemoveDrawable(Drawable* d) {
    if (!d || !HasDrawable(d)) return;
    // Blanked, not erased, because erasing would shift the slots the other drawables remember.
    // BuildFrame closes the holes later.
    drawables_[d->rendererSlot_] = nullptr;
    d->rendererSlot_ = Drawable::kNoSlot;
    // Without this the queue would keep a pointer to a drawable that may be destroyed before the
    // next frame.
    if (d->queueSlot_ != Drawable::kNoSlot) toAsk_[d->queueSlot_] = nullptr;
    d->queueSlot_ = Drawable::kNoSlot;
    d->renderer_ = nullptr;
    ++drawableHoles_;
    // Its drawings stay in the last frame (LastFrame) and go when the next one is built.
    auto& f = *frame_;
    f.released.insert(f.released.end(), d->rendererItems_.begin(), d->rendererItems_.end());
    d->rendererItems_.clear();
    d->rendererDrawn_ = false;
}

// ---------------------------------------------------------------- shaders, targets

void Renderer::RegisterShader(const std::string& name, const std::string& fragmentSource) {
    auto& slot = shaders_[name];
    if (!slot) slot = std::make_unique<Shader>();
    // Keep the same object: materials and the device's program cache point at it.
    slot->name = name;
    slot->fragment = fragmentSource;
}

const Shader* Renderer::FindShader(const std::string& name) const {
    auto it = shaders_.find(name);
    if (it == shaders_.end()) {
        Log::Error(Str("shader '", name, "' not found"));
        return nullptr;
    }
    return it->second.get();
}

// An unknown name is logged by FindShader and falls back to the default sprite shader, which the
// constructor registered, so the material always has a shader.
MaterialPtr Renderer::CreateMaterial(const std::string& shaderName) {
    const Shader* s = FindShader(shaderName);
    if (!s) s = shaders_[kShaderSpritesDefault].get();
    return std::make_shared<Material>(s);
}

// Hands out a pooled target of exactly this size and kind, or makes one. A pooled target still
// holds the picture of its last use, so the caller must write all of it. Sizes below 1 become 1.
RenderTargetPtr Renderer::GetTemporary(int width, int height, bool bilinear, bool stencil) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    for (size_t i = 0; i < pool_.size(); ++i) {
        auto& t = pool_[i];
        if (t->Width() == width && t->Height() == height && t->Bilinear() == bilinear &&
            t->HasStencil() == stencil) {
            RenderTargetPtr found = std::move(t);
            pool_.erase(pool_.begin() + i);
            return found;
        }
    }
    uint32_t colorId = 0;
    uint32_t id = device_->CreateTarget(width, height, bilinear, stencil, colorId);
    auto color = std::make_shared<Texture>(device_, colorId, width, height);
    return std::make_shared<RenderTarget>(device_, id, std::move(color), stencil, bilinear);
}

// The caller must stop using the target: the next matching GetTemporary may hand it to someone
// else.
void Renderer::ReleaseTemporary(RenderTargetPtr target) {
    constexpr size_t kMaxPooled = 16;  // targets kept for reuse
    if (!target) return;
    // Releasing twice must not pool it twice, or two later callers would be given the same target.
    if (std::find(pool_.begin(), pool_.end(), target) != pool_.end()) return;
    // A full pool drops its longest-waiting target, which is freed once nobody else shares it.
    if (pool_.size() >= kMaxPooled) pool_.erase(pool_.begin());
    pool_.push_back(std::move(target));
}

void Renderer::Blit(const Texture& source, RenderTarget& dest, const Material* material) {
    device_->Blit(source, dest.Id(), dest.Width(), dest.Height(), material);
}

void Renderer::AddCommandList(Camera& camera, CameraEvent event, CommandListPtr list) {
    if (list) lists_[event].push_back(std::move(list));
}

void Renderer::RemoveCommandList(Camera& camera, CameraEvent event, const CommandListPtr& list) {
    auto& v = lists_[event];
    v.erase(std::remove(v.begin(), v.end(), list), v.end());
}

// Returns the list itself or a shared empty one, so adding or removing lists changes what the
// caller sees.
const std::vector<CommandListPtr>& Renderer::CommandLists(Camera& camera, CameraEvent event) const {
    static const std::vector<CommandListPtr> none;
    auto it = lists_.find(event);
    return it == lists_.end() ? none : it->second;
}

// Effects run in the order added. Ids come from a counter, so a removed one is not handed out
// again.
int Renderer::AddImageEffect(Camera& camera, ImageEffect effect) {
    int id = nextEffect_++;
    effects_.emplace_back(id, std::move(effect));
    return id;
}

void Renderer::RemoveImageEffect(int id) {
    effects_.erase(std::remove_if(effects_.begin(), effects_.end(),
                                  [id](const auto& e) { return e.first == id; }),
                   effects_.end());
}

// ---------------------------------------------------------------- drawing

void Renderer::Step(FrameStage stage, float dt) {
    if (stage == FrameStage::Render) RenderFrame(nullptr);
}

// Without a target this is the window, and without a window the camera's screen size, so a frame
// can be built with no display.
void Renderer::TargetSize(RenderTarget* target, int& w, int& h) const {
    if (target) {
        w = target->Width();
        h = target->Height();
        return;
    }
    device_->WindowSize(w, h);
    if (w <= 0 || h <= 0) {
        const Camera& cam = Camera::Main();
        w = static_cast<int>(std::lround(cam.ScreenWidth()));
        h = static_cast<int>(std::lround(cam.ScreenHeight()));
    }
}

namespace {

// The camera's letterboxed view scaled to a target of this size.
PixelRect ViewFor(int w, int h) {
    const Camera& cam = Camera::Main();
    // Position and size scale alike: for a 1000 by 1000 screen with its view at y = 100 and 800
    // high, a 500 by 500 target gets y = 50 and height 400.
    float sx = w / cam.ScreenWidth(), sy = h / cam.ScreenHeight();
    PixelRect r;
    r.x = static_cast<int>(std::lround(cam.ViewX() * sx));
    r.y = static_cast<int>(std::lround(cam.ViewY() * sy));
    r.w = static_cast<int>(std::lround(cam.ViewWidth() * sx));
    r.h = static_cast<int>(std::lround(cam.ViewHeight() * sy));
    return r;
}

}  // namespace

// Brings the kept frame up to date without drawing. The order matters: the change report is reset
// before TakeDirect, which already writes to it; the drawables follow; compacting waits until all
// runs are settled; and the view must be set before batches and vertices are made from it.
void Renderer::BuildFrame(RenderTarget* target) {
    auto& f = *frame_;
    // Counted up before any Put, so that no item still carries this number in changedIn.
    ++f.number;
    changes_.changed.clear();
    changes_.dropped = 0;
    changes_.reordered = false;
    changes_.emitted = 0;
    changes_.asked = 0;
    f.TakeDirect();
    // Holes left by removals are skipped, and closed once there are many.
    if (drawableHoles_ > 0 && drawableHoles_ * 8 >= drawables_.size()) {
        drawables_.erase(std::remove(drawables_.begin(), drawables_.end(), nullptr),
                         drawables_.end());
        // The remaining drawables move up in the same order, so sorting by slot gives the same
        // result. Queue entries have slots of their own and are not affected.
        for (size_t i = 0; i < drawables_.size(); ++i) drawables_[i]->rendererSlot_ = i;
        drawableHoles_ = 0;
    }
    AskDrawables();
    f.MaybeCompact();

    int tw = 0, th = 0;
    TargetSize(target, tw, th);
    const Camera& cam = Camera::Main();
    f.view.px = ViewFor(tw, th);
    f.view.camX = cam.Position().x;
    f.view.camY = cam.Position().y;
    f.view.halfW = cam.HalfWidth();
    f.view.halfH = cam.HalfHeight();
    // The null device never draws: its order, batches and records are made when asked.
    if (device_->IsGpu()) {
        f.EnsureBatches(true);
        f.EnsureVertices();
    }
}

const std::vector<DrawRecord>& Renderer::LastFrame() const {
    frame_->EnsureRecords();
    return frame_->records;
}

// Counts without building indices, which saves work where no device draws. The batches come out
// the same.
int Renderer::LastFrameBatches() const {
    frame_->EnsureBatches(false);
    return static_cast<int>(frame_->data.batches.size());
}

// Gives the data as a device would receive it, making whatever is still due. The change marks are
// not cleared here; DrawBuiltFrame does that.
const FrameData& Renderer::BuiltFrameData() const {
    frame_->EnsureBatches(true);
    frame_->EnsureVertices();
    return frame_->data;
}

// Runs the lists attached to one event on the current picture. Each list has its own set of named
// targets, so one list cannot see another's, and names still held at its end go back to the pool.
void Renderer::RunLists(CameraEvent event, RenderTargetPtr& current) {
    auto it = lists_.find(event);
    if (it == lists_.end() || it->second.empty()) return;
    // Copy: a list may be detached by game code between frames, never during the run.
    auto lists = it->second;
    const int camW = current->Width(), camH = current->Height();
    for (const auto& list : lists) {
        std::map<std::string, RenderTargetPtr> named;
        auto resolve = [&](const std::string& name) -> RenderTargetPtr {
            if (name == CommandList::kCurrentActive || name == CommandList::kCameraTarget)
                return current;
            auto n = named.find(name);
            if (n != named.end()) return n->second;
            Log::Error(Str("command list '", list->Name(), "': no target named '", name, "'"));
            return nullptr;
        };
        for (const auto& c : list->Commands()) {
            switch (c.kind) {
                case CommandList::Command::GetTemporary: {
                    // A negative width or height stands for the current picture's own: with 800 by
                    // 600 and a command asking for -1 by 256, the target is 800 by 256.
                    int w = c.width < 0 ? camW : c.width, h = c.height < 0 ? camH : c.height;
                    named[c.target] = GetTemporary(w, h, c.bilinear);
                    break;
                }
                case CommandList::Command::Blit: {
                    RenderTargetPtr src = resolve(c.source), dst = resolve(c.dest);
                    // resolve has logged the missing name already; the blit is skipped and the
                    // list goes on.
                    if (!src || !dst) break;
                    if (src == dst) {
                        // Reading and writing one target at once is undefined on GPUs.
                        RenderTargetPtr tmp = GetTemporary(src->Width(), src->Height(), true);
                        // The plain copy goes to the temporary first, and the material is applied
                        // on the way back, so it reads an unchanged picture.
                        Blit(*src->Color(), *tmp, nullptr);
                        Blit(*tmp->Color(), *dst, c.material.get());
                        ReleaseTemporary(tmp);
                    } else {
                        Blit(*src->Color(), *dst, c.material.get());
                    }
                    break;
                }
                case CommandList::Command::ReleaseTemporary: {
                    auto n = named.find(c.target);
                    if (n != named.end()) {
                        ReleaseTemporary(n->second);
                        // The name is dropped with the target; a later command using it gets the
                        // error from resolve and not a target someone else may hold.
                        named.erase(n);
                    }
                    break;
                }
            }
        }
        for (auto& [name, t] : named) ReleaseTemporary(t);
    }
}

void Renderer::DrawBuiltFrame(RenderTarget* target) {
    auto& f = *frame_;
    // BuildFrame has normally done this, and then both calls find nothing to do.
    if (device_->IsGpu()) {
        f.EnsureBatches(true);
        f.EnsureVertices();
    }
    DrawOnDevice(target);
    // The device has what changed now.
    f.data.changedVertices.clear();
    // Cleared only after the draw, since the device reads these marks to decide what to send.
    f.data.allVerticesChanged = false;
    f.data.indicesChanged = false;
}

// With no effects and no command lists the frame goes straight to the target. Otherwise it is
// drawn off screen, passed through the lists and effects, and copied to the target at the end.
void Renderer::DrawOnDevice(RenderTarget* target) {
    int tw = 0, th = 0;
    TargetSize(target, tw, th);
    PixelRect view = ViewFor(tw, th);
    uint32_t targetId = target ? target->Id() : 0;
    bool post = !effects_.empty();
    for (auto& [ev, v] : lists_) post = post || !v.empty();
    if (!post) {
        device_->DrawFrame(frame_->data, targetId, tw, th, view, clearColor_);
        return;
    }
    // Asks for a stencil because the masks are drawn into this target.
    RenderTargetPtr current = GetTemporary(tw, th, true, true);
    device_->DrawFrame(frame_->data, current->Id(), tw, th, view, clearColor_);
    RunLists(CameraEvent::BeforeImageEffects, current);
    // A copy, so an effect that adds or removes effects does not disturb this loop; the change
    // counts from the next frame.
    auto effects = effects_;
    for (auto& [id, effect] : effects) {
        // The old picture is pooled after each effect and can serve as the next destination, so a
        // chain of any length gets by with two targets alternating.
        RenderTargetPtr next = GetTemporary(tw, th, true, true);
        effect(*current, *next);
        ReleaseTemporary(current);
        current = next;
    }
    RunLists(CameraEvent::AfterImageEffects, current);
    RunLists(CameraEvent::AfterEverything, current);
    device_->Blit(*current->Color(), targetId, tw, th, nullptr);
    ReleaseTemporary(current);
}

void Renderer::RenderFrame(RenderTarget* target) {
    BuildFrame(target);
    DrawBuiltFrame(target);
}

// Turns the device's result back into straight alpha, in place. The bytes are not always those
// that went in: 200 at alpha 128 is stored as 100 and comes back as 199.
bool Renderer::ReadPixels(RenderTarget& target, Image& out) {
    if (!device_->ReadPixels(target.Id(), target.Width(), target.Height(), out)) return false;
    for (size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
        unsigned a = out.rgba[i + 3];
        // At alpha 255 the division changes nothing, and at 0 it would divide by zero.
        if (a == 0 || a == 255) continue;
        for (int k = 0; k < 3; ++k)
            out.rgba[i + k] =
                static_cast<uint8_t>(std::min(255u, (out.rgba[i + k] * 255u + a / 2) / a));
    }
    return true;
}

// ---------------------------------------------------------------- factories

std::unique_ptr<Renderer> MakeNullRenderer() {
    return std::make_unique<Renderer>(MakeNullDevice());
}

// Never returns null: without a GL context the game gets the null renderer, which still builds
// frames but shows nothing.
std::unique_ptr<Renderer> MakeGlRenderer(bool headless, int width, int height) {
    auto device = MakeGlDevice(headless, width, height);
    if (!device) {
        Log::Error("no OpenGL ES 3 context could be made; drawing nothing (null renderer)");
        return MakeNullRenderer();
    }
    return std::make_unique<Renderer>(std::move(device));
}

}  // namespace cs
