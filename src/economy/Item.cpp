/*
 * Counts idle pictures by scanning the whole pool on each call, with no running total to maintain.
 */
#include "economy/Item.h"

namespace cs {

int Item::FreeCount() const {
    int free = 0;
    for (const Handle<GetItem>& item : mItems)
        if (const GetItem* picture = item.Get(); picture && !picture->mIsInUse) ++free;
    return free;
}

}  // namespace cs
