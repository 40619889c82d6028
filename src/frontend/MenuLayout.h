// Where the main menu's items and its player-limit label stand and whether they show: what the menu
// script arranges through the object "Init".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/ScriptBinding.h"

/// One placed thing of the menu, in pixels of the logical screen.
struct MenuPlace {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool Visible = false;

    bool Contains(int32_t x, int32_t y) const {
        return Visible && x >= Left && y >= Top && x < Left + Width && y < Top + Height;
    }
};

class MenuLayout : public ScriptObject {
public:
    static constexpr int kItemCount = 10;
    /// The one label the script places: the player limit beside item 8.
    static constexpr const char* kMaxLabel = "lblMax";

    MenuLayout(int32_t screenWidth, int32_t screenHeight) : m_screenWidth(screenWidth), m_screenHeight(screenHeight) {}

    /// The size of item n's picture; 0 x 0 when it has none.
    void SetItemSize(int n, int32_t width, int32_t height);

    // The members the menu script sees.
    int32_t ScreenWidth() const { return m_screenWidth; }
    int32_t ScreenHeight() const { return m_screenHeight; }
    int16_t ItemCount() const { return kItemCount; }
    int32_t ItemWidth(int16_t n) const { return Item(n).Width; }
    int32_t ItemHeight(int16_t n) const { return Item(n).Height; }
    void MoveItem(int16_t n, int32_t left, int32_t top);
    void ShowItem(int16_t n, bool visible);
    /// A label other than lblMax raises Invalid procedure call.
    void MoveLabel(const std::string& name, int32_t left, int32_t top);
    void ShowLabel(const std::string& name, bool visible);

    /// Item n (0..9); another n raises Subscript out of range.
    const MenuPlace& Item(int n) const;
    const MenuPlace& MaxLabel() const { return m_label; }
    /// The visible item under a point, or -1.
    int ItemAt(int32_t x, int32_t y) const;

    const ScriptClass& GetScriptClass() const override;

private:
    MenuPlace& ItemRef(int n);
    MenuPlace& Label(const std::string& name);

    int32_t m_screenWidth;
    int32_t m_screenHeight;
    std::array<MenuPlace, kItemCount> m_items{};
    MenuPlace m_label;
};
