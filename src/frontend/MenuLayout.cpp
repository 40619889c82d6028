// The menu script's view of the menu's items and label.
#include "frontend/MenuLayout.h"

#include "core/GameError.h"

// Goes through ItemRef, so a bad n raises Subscript out of range just as the script's own calls
// do.
void MenuLayout::SetItemSize(int n, int32_t width, int32_t height) {
    MenuPlace& item = ItemRef(n);
    item.Width = width;
    item.Height = height;
}

void MenuLayout::MoveItem(int16_t n, int32_t left, int32_t top) {
    MenuPlace& item = ItemRef(n);
    item.Left = left;
    item.Top = top;
}

// A hidden item no longer answers ItemAt, because Contains requires Visible.
void MenuLayout::ShowItem(int16_t n, bool visible) { ItemRef(n).Visible = visible; }

void MenuLayout::MoveLabel(const std::string& name, int32_t left, int32_t top) {
    MenuPlace& label = Label(name);
    label.Left = left;
    label.Top = top;
}

void MenuLayout::ShowLabel(const std::string& name, bool visible) { Label(name).Visible = visible; }

const MenuPlace& MenuLayout::Item(int n) const {
    // Valid n runs 0..kItemCount-1, so with 10 items both -1 and 10 throw instead of reaching past
    // m_items.
    if (n < 0 || n >= kItemCount) throw GameError(ErrorNumber::kSubscriptOutOfRange, "Subscript out of range");
    return m_items[static_cast<size_t>(n)];
}

// Reuses Item's range check; the cast only removes the const that the const overload put on, since
// this member is itself non-const.
MenuPlace& MenuLayout::ItemRef(int n) { return const_cast<MenuPlace&>(Item(n)); }

MenuPlace& MenuLayout::Label(const std::string& name) {
    // The name must match kMaxLabel exactly, so "lblmax" or any other label throws.
    if (name != kMaxLabel) throw GameError(ErrorNumber::kInvalidProcedureCall, "Invalid procedure call or argument");
    return m_label;
}

int MenuLayout::ItemAt(int32_t x, int32_t y) const {
    // Items are tried in index order, so where visible items overlap the lowest index wins; with
    // no hit the answer is -1.
    for (int n = 0; n < kItemCount; ++n) {
        if (m_items[static_cast<size_t>(n)].Contains(x, y)) return n;
    }
    return -1;
}

const ScriptClass& MenuLayout::GetScriptClass() const {
    // Built once on the first call and shared by every MenuLayout. The three properties have no
    // setter, so the script can only read them. SetItemSize, Item and ItemAt are not listed, so
    // the script cannot reach them.
    static const ScriptClass cls = ScriptClass("frmGUI_MENU")
                                       .Property("ScreenWidth", &MenuLayout::ScreenWidth, nullptr)
                                       .Property("ScreenHeight", &MenuLayout::ScreenHeight, nullptr)
                                       .Property("ItemCount", &MenuLayout::ItemCount, nullptr)
                                       .Method("ItemWidth", &MenuLayout::ItemWidth)
                                       .Method("ItemHeight", &MenuLayout::ItemHeight)
                                       .Method("MoveItem", &MenuLayout::MoveItem)
                                       .Method("ShowItem", &MenuLayout::ShowItem)
                                       .Method("MoveLabel", &MenuLayout::MoveLabel)
                                       .Method("ShowLabel", &MenuLayout::ShowLabel);
    return cls;
}
