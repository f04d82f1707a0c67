// Item: one kind of flying reward picture for GetItemEffect (coins, keys, ...). A launch picks
// the entries by mItemName; the pictures fly from entry 0's pool to the entry's mItemToWhere.
// The template is a picture in the scene carrying a GetItem (hidden when the effect starts);
// `copy` is the recipe that built it, used to fill the pool with mCacheNumber more.
#pragma once

#include <string>
#include <vector>

#include "economy/GetItem.h"
#include "platform/core/Handle.h"
#include "platform/core/Template.h"
#include "platform/ui/RectTransform.h"

namespace cs {

struct Item {
    std::string mItemName;
    Handle<GetItem> mItemTemplate;
    Template copy;  // builds one more picture like mItemTemplate (with its GetItem)
    Handle<RectTransform> mItemToWhere;
    int mCacheNumber = 20;
    std::vector<Handle<GetItem>> mItems;

    // Pool pictures that are not flying now (gone ones not counted).
    int FreeCount() const;
};

}  // namespace cs
