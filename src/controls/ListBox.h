// The list box (rows of text, one chosen, a scroll bar when they do not fit) and the combo box (the
// chosen row shown, the list dropping down over the form on a click).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/Control.h"
#include "controls/ScrollBar.h"

namespace controls {

class ListBox : public Control {
public:
    ListBox();

    controls::Font Font;
    Colour ForeColor{kOpaque, kOpaque, kOpaque};
    Colour BackColor{16, 18, 26};
    Colour SelectedColor{70, 90, 150};
    /// The user chose another row (by mouse or keyboard).
    std::function<void()> Click;

    const std::vector<std::string>& Items() const { return m_items; }
    void AddItem(const std::string& item);
    void RemoveItem(int32_t index);
    void Clear();
    int32_t ListCount() const { return static_cast<int32_t>(m_items.size()); }
    /// The chosen row, -1 for none.
    int32_t ListIndex() const { return m_index; }
    /// Chooses a row (-1 or anything outside the list: none) and scrolls it into view. No Click.
    void SetListIndex(int32_t index);
    /// The text of the chosen row, empty for none.
    std::string Text() const;
    /// The first row shown.
    int32_t TopIndex() const { return m_top; }
    void SetTopIndex(int32_t index);

    bool CanFocus() const override { return true; }
    void Draw(DrawContext& context) override;
    bool HandleEvent(const platform::InputEvent& event, Backend& backend) override;

    /// The height of one row in the list's font.
    int32_t RowHeight(Backend& backend) const;

private:
    friend class ComboBox;
    int32_t VisibleRows(Backend& backend) const;
    void Choose(int32_t index, Backend& backend);
    void Layout(Backend& backend);
    void ScrollIntoView(Backend& backend);

    std::vector<std::string> m_items;
    int32_t m_index = -1;
    int32_t m_top = 0;
    bool m_keepChosenInView = false;
    ScrollBar m_scroll;
    // A row was clicked, chosen before or not (the combo box folds its list up on it).
    std::function<void()> m_rowClicked;
};

class ComboBox : public Control {
public:
    ComboBox();

    controls::Font Font;
    Colour ForeColor{kOpaque, kOpaque, kOpaque};
    Colour BackColor{16, 18, 26};
    /// The user chose another row.
    std::function<void()> Click;

    const std::vector<std::string>& Items() const { return m_list.Items(); }
    void AddItem(const std::string& item) { m_list.AddItem(item); }
    void RemoveItem(int32_t index) { m_list.RemoveItem(index); }
    void Clear() { m_list.Clear(); }
    int32_t ListCount() const { return m_list.ListCount(); }
    int32_t ListIndex() const { return m_list.ListIndex(); }
    void SetListIndex(int32_t index) { m_list.SetListIndex(index); }
    std::string Text() const { return m_list.Text(); }
    /// How many rows the dropped list shows at most.
    int32_t DropRows = 8;

    bool CanFocus() const override { return true; }
    void Draw(DrawContext& context) override;
    bool HandleEvent(const platform::InputEvent& event, Backend& backend) override;
    void FocusChanged(bool focused, Backend& backend) override;

    bool PopupOpen() const override { return m_open; }
    Box PopupBounds() const override { return m_list.Bounds(); }
    void DrawPopup(DrawContext& context) override;
    void ClosePopup() override { m_open = false; }

private:
    void Open(Backend& backend);
    void Choose(int32_t index);

    ListBox m_list;
    bool m_open = false;
};

}  // namespace controls
