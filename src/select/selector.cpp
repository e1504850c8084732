/*
 * Keeps the hits of a picture in a linked list sorted by rising depth and hands them out from its
 * head. Equal depths stay in order of arrival. With keep_nearest, a new hit is dropped if its key
 * already has one as near, or else replaces the farther one.
 */
#include <zorel/select/selector.h>

#include "core/memory.h"

using namespace zorel;

ZO_Selector_Data::~ZO_Selector_Data()
{
    remove_all_items();
}

void ZO_Selector_Data::begin_picture(ZO_Document_Info*)
{
    remove_all_items();
    key = 0;
    primitive_count = 0;
    item_count = 0;
}

void ZO_Selector_Data::add_selection_item()
{
    if (!hit || (hit_flagged && !accept_flagged))
        return;

    // The hits of a flat drawing all have one depth, and would each walk the whole list from its head.
    bool const follows_newest = !keep_nearest && newest_ && newest_->depth <= hit_depth;
    ZO_Selector_Node** link = follows_newest ? &newest_->next : &items;
    for (; *link && !((*link)->depth > hit_depth); link = &(*link)->next)
        if (keep_nearest && (*link)->key == key)
            return;

    auto* const node = allocate_array<ZO_Selector_Node>(1);
    if (!node)
        return;
    *node = {{key, primitive_count, hit_depth}, *link};
    *link = newest_ = node;
    ++item_count;
    if (!keep_nearest)
        return;

    ZO_Selector_Node** farther = &node->next;
    while (*farther && (*farther)->key != key)
        farther = &(*farther)->next;
    // Example: key 7 is listed at depth 5 and hit again at 3. The new node goes in ahead, and this
    // drops the old one.
    if (*farther) {
        remove_item(*farther);
        --item_count;
    }
}

bool ZO_Selector_Data::show_next_selection_item(ZO_Selector_Item* item)
{
    if (!items)
        return false;
    *item = *items;
    remove_item(items);
    return true;
}

void ZO_Selector_Data::remove_item(ZO_Selector_Node*& link)
{
    ZO_Selector_Node const* const node = link;
    link = node->next;
    // Otherwise the next add_selection_item would read freed memory through newest_.
    if (node == newest_)
        newest_ = nullptr;
    deallocate(node);
}

void ZO_Selector_Data::remove_all_items()
{
    while (items)
        remove_item(items);
}
