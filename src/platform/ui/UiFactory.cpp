/*
 * Creates canvases and elements with their layout already applied, so callers get back objects
 * whose rects can be read at once.
 */
#include "platform/ui/UiFactory.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace cs {

Canvas& CreateCanvas(Engine& engine, const std::string& name, int sortOrder) {
    SceneObject& o = engine.CreateObject(name);
    o.Add<RectTransform>();
    Canvas& c = o.Add<Canvas>();
    c.SetSortOrder(sortOrder);
    c.SyncToCamera();
    return c;
}

SceneObject& CreateUiElement(Engine& engine, SceneObject& parent, const UiElementDef& def) {
    SceneObject& o = engine.CreateObject(def.name, &parent.GetTransform());
    auto& r = o.Add<RectTransform>();
    r.SetAnchors(def.anchorMin, def.anchorMax);
    r.SetPivot(def.pivot);
    r.SetSizeDelta(def.sizeDelta);
    // Has to come after anchors, pivot and size: it is stored as a local position worked out from
    // the anchors and pivot set above.
    r.SetAnchoredPosition(def.anchoredPosition);
    return o;
}

UiElementDef Stretched(const std::string& name) {
    UiElementDef d;
    d.name = name;
    d.anchorMin = {0, 0};
    d.anchorMax = {1, 1};
    d.sizeDelta = {0, 0};
    return d;
}

}  // namespace cs
