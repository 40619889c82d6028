// Rows, choosing and scrolling of the list box, and the combo box's drop-down built on it.
#include "controls/ListBox.h"

#include <algorithm>
#include <utility>

#include "platform/Keys.h"

namespace controls {

namespace {
using Kind = platform::InputEvent::Type;

// Implements a list box whose rows are drawn from m_top downward inside a frame, with an embedded
// ScrollBar. Layout repositions and resizes that bar and syncs it with m_top before each event and
// each draw, and the bar's Change callback writes its value back into m_top. Choose clamps the
// row, scrolls it into view and fires Click only when the row actually changed; SetListIndex
// instead leaves the scrolling to the next Draw. The combo box owns a private ListBox as its
// drop-down. For the length of one forwarded event it lends that list its Click and a row-clicked
// hook, and it reports the list to the group as its popup.
constexpr Colour kArrow{190, 196, 220};
constexpr int32_t kScrollBarWidth = 16;
// Room above and below a row's text, and left of it.
constexpr int32_t kRowPadding = 1;
constexpr int32_t kTextIndent = 4;
// Rows the wheel scrolls per notch.
constexpr int32_t kWheelRows = 3;
}  // namespace

// The bar starts hidden, and Layout shows it once there are more items than visible rows. Change
// keeps m_top following the bar's value whenever the bar reports a change.
ListBox::ListBox() {
    m_scroll.Vertical = true;
    m_scroll.Visible = false;
    m_scroll.Change = [this] { m_top = m_scroll.Value(); };
}

void ListBox::AddItem(const std::string& item) { m_items.push_back(item); }

// Keeps the choice on the same item: removing row 2 while row 5 is chosen moves the choice to 4,
// and removing the chosen row clears it. m_top is only clamped to the last row here; Layout
// tightens it later.
void ListBox::RemoveItem(int32_t index) {
    if (index < 0 || index >= ListCount()) return;
    m_items.erase(m_items.begin() + index);
    if (m_index == index) m_index = -1;
    if (m_index > index) --m_index;
    m_top = std::clamp(m_top, 0, std::max(0, ListCount() - 1));
}

void ListBox::Clear() {
    m_items.clear();
    m_index = -1;
    m_top = 0;
}

// Out-of-range values, including ListCount itself, become -1. Scrolling is deferred to Draw
// through the flag because measuring rows needs a Backend.
void ListBox::SetListIndex(int32_t index) {
    m_index = index >= 0 && index < ListCount() ? index : -1;
    m_keepChosenInView = true;
}

std::string ListBox::Text() const { return m_index >= 0 ? m_items[static_cast<size_t>(m_index)] : std::string(); }

void ListBox::SetTopIndex(int32_t index) { m_top = std::clamp(index, 0, std::max(0, ListCount() - 1)); }

// A font whose lines are 14 pixels high gives 16-pixel rows.
int32_t ListBox::RowHeight(Backend& backend) const { return backend.LineHeight(Font) + 2 * kRowPadding; }

// Subtracts the two frame pixels: with Height 100 and 16-pixel rows that is 98/16 = 6 rows. The
// result is never below 1, so paging and scrolling always move.
int32_t ListBox::VisibleRows(Backend& backend) const {
    return std::max(1, (Height - 2) / std::max(1, RowHeight(backend)));
}

void ListBox::Layout(Backend& backend) {
    const int32_t rows = VisibleRows(backend);
    const int32_t hidden = std::max(0, ListCount() - rows);
    // m_top may go no further than where the last item sits on the bottom row: 20 items with 6
    // visible give hidden = 14, so m_top stays within 0..14.
    m_top = std::clamp(m_top, 0, hidden);
    m_scroll.Visible = hidden > 0;
    m_scroll.Enabled = Enabled;
    m_scroll.Move(Left + Width - kScrollBarWidth, Top, kScrollBarWidth, Height);
    m_scroll.SmallChange = 1;
    m_scroll.LargeChange = rows;
    // Change is detached while the range and value are set, so that syncing the bar from m_top
    // does not feed back into m_top; it is restored afterwards.
    const auto change = std::exchange(m_scroll.Change, nullptr);
    m_scroll.SetRange(0, hidden);
    m_scroll.SetValue(m_top);
    m_scroll.Change = change;
}

// Moves m_top by the least amount needed: with 6 rows visible and m_top at 0, choosing row 9 gives
// m_top = 4, which makes row 9 the bottom row.
void ListBox::ScrollIntoView(Backend& backend) {
    if (m_index < 0) return;
    const int32_t rows = VisibleRows(backend);
    if (m_index < m_top) m_top = m_index;
    if (m_index >= m_top + rows) m_top = m_index - rows + 1;
    Layout(backend);
}

// Targets outside the list clamp to its ends, so Up from row 0 or PageDown past the end stops at
// the first or last row; the chosen row is scrolled into view even when it did not change.
void ListBox::Choose(int32_t index, Backend& backend) {
    if (ListCount() == 0) return;
    const int32_t chosen = std::clamp(index, 0, ListCount() - 1);
    const bool changed = chosen != m_index;
    m_index = chosen;
    ScrollIntoView(backend);
    if (changed && Click) Click();
}

bool ListBox::HandleEvent(const platform::InputEvent& event, Backend& backend) {
    if (!Enabled) return false;
    Layout(backend);
    const bool onScrollBar = m_scroll.Visible && m_scroll.Contains(event.X, event.Y);
    switch (event.Kind) {
        case Kind::MouseButtonDown: {
            if (!Contains(event.X, event.Y)) return false;
            if (onScrollBar) return m_scroll.HandleEvent(event, backend);
            // Other buttons pressed inside the list are claimed, so they do not fall through to
            // the form.
            if (event.Button != platform::MouseButton::kLeft) return true;
            // The minus 1 skips the top frame pixel: with Top 10, 16-pixel rows and m_top 3, a
            // press at y 43 gives 3 + 32/16 = row 5. A press below the last item chooses nothing
            // but is still claimed.
            const int32_t row = m_top + (event.Y - Top - 1) / std::max(1, RowHeight(backend));
            if (row < ListCount()) {
                Choose(row, backend);
                if (m_rowClicked) m_rowClicked();
            }
            return true;
        }
        case Kind::MouseMotion:
        // Moves and releases are handed to the scroll bar whether or not they lie over it, so a
        // drag begun on the bar keeps working outside it.
        case Kind::MouseButtonUp: return m_scroll.HandleEvent(event, backend);
        case Kind::MouseWheel:
            // A positive Wheel value scrolls toward the top, three rows per notch; the chosen row
            // does not change.
            SetTopIndex(m_top - event.Wheel * kWheelRows);
            Layout(backend);
            return true;
        case Kind::KeyDown: {
            const int32_t rows = VisibleRows(backend);
            switch (event.Scancode) {
                // With nothing chosen, Up picks row 0, and Down also lands on row 0 (-1 + 1).
                case platform::Scancode::kUp: Choose(m_index < 0 ? 0 : m_index - 1, backend); return true;
                case platform::Scancode::kDown: Choose(m_index + 1, backend); return true;
                // With nothing chosen, PageUp asks for -1 - rows, which clamps to row 0.
                case platform::Scancode::kPageUp: Choose(m_index - rows, backend); return true;
                // With nothing chosen, PageDown counts from row 0, so it lands one page down.
                case platform::Scancode::kPageDown: Choose(std::max(0, m_index) + rows, backend); return true;
                case platform::Scancode::kHome: Choose(0, backend); return true;
                case platform::Scancode::kEnd: Choose(ListCount() - 1, backend); return true;
                default: return false;
            }
        }
        default: return false;
    }
}

void ListBox::Draw(DrawContext& context) {
    Backend& out = context.Out;
    // The scroll deferred by SetListIndex runs first, so Layout then syncs the bar to the new
    // m_top.
    if (m_keepChosenInView) {
        m_keepChosenInView = false;
        ScrollIntoView(out);
    }
    Layout(out);
    const Box onScreen = context.OnScreen(Bounds());
    const uint8_t alpha = DrawField(context, *this, BackColor);

    const int32_t rowHeight = RowHeight(out);
    // Rows stop short of the scroll bar while it is shown, and the highlight spans the same width.
    const int32_t textWidth = Width - 2 - (m_scroll.Visible ? kScrollBarWidth : 0);
    out.PushClip({onScreen.Left + 1, onScreen.Top + 1, textWidth, Height - 2});
    // One extra row is drawn so that a partly visible row at the bottom still shows, cut by the
    // clip.
    const int32_t rows = VisibleRows(out) + 1;
    for (int32_t i = 0; i < rows && m_top + i < ListCount(); ++i) {
        const int32_t row = m_top + i;
        const int32_t y = onScreen.Top + 1 + i * rowHeight;
        if (row == m_index) out.FillBox({onScreen.Left + 1, y, textWidth, rowHeight}, SelectedColor, alpha);
        out.DrawText(onScreen.Left + kTextIndent, y + kRowPadding, m_items[static_cast<size_t>(row)], Font, ForeColor,
                     alpha);
    }
    out.PopClip();
    if (m_scroll.Visible) m_scroll.Draw(context);
}

ComboBox::ComboBox() = default;

// The drop-down is as tall as its rows, up to DropRows and at least one row even for an empty
// list, and sits just below the combo box in the same parent space: 20 items with DropRows 8 and
// 16-pixel rows give 8*16 + 2 = 130 pixels. Enabled is forced on because the combo box has already
// checked its own state.
void ComboBox::Open(Backend& backend) {
    const int32_t rows = std::clamp(m_list.ListCount(), 1, std::max(1, DropRows));
    m_list.Font = Font;
    m_list.ForeColor = ForeColor;
    m_list.BackColor = BackColor;
    m_list.Move(Left, Top + Height, Width, rows * m_list.RowHeight(backend) + 2);
    m_list.Enabled = true;
    m_list.ScrollIntoView(backend);
    m_open = true;
}

// Fires Click only on a change, and leaves the scrolling to the list's next Draw through
// SetListIndex.
void ComboBox::Choose(int32_t index) {
    if (m_list.ListCount() == 0) return;
    const int32_t chosen = std::clamp(index, 0, m_list.ListCount() - 1);
    if (chosen == m_list.ListIndex()) return;
    m_list.SetListIndex(chosen);
    if (Click) Click();
}

bool ComboBox::HandleEvent(const platform::InputEvent& event, Backend& backend) {
    if (!Enabled) return false;
    // While the list is open, mouse and wheel events go to it or close it; keys are handled below
    // so that Return and Escape can close it.
    if (m_open && event.Kind != Kind::KeyDown && event.Kind != Kind::TextInput) {
        if (event.Kind == Kind::MouseButtonDown && !m_list.Contains(event.X, event.Y)) {
            // A click on the closed part folds the list up again.
            if (!Contains(event.X, event.Y)) return false;
            m_open = false;
            return true;
        }
        // The dropped list: a click on a row chooses it and folds the list up.
        bool picked = false;
        // Both callbacks live only for this one call, and the lambda refers to the local picked,
        // so both are cleared before returning.
        m_list.m_rowClicked = [&picked] { picked = true; };
        m_list.Click = Click;
        const bool used = m_list.HandleEvent(event, backend);
        m_list.m_rowClicked = nullptr;
        m_list.Click = nullptr;
        if (picked) m_open = false;
        return used;
    }
    switch (event.Kind) {
        case Kind::MouseButtonDown:
            if (event.Button != platform::MouseButton::kLeft || !Contains(event.X, event.Y)) return false;
            if (m_open) {
                m_open = false;
            } else {
                Open(backend);
            }
            return true;
        case Kind::MouseButtonUp: return true;
        // While the list is closed, each wheel notch steps the chosen row by one, with positive
        // values moving toward the top.
        case Kind::MouseWheel:
            Choose(ListIndex() - event.Wheel);
            return true;
        case Kind::KeyDown:
            // Return, Enter and Escape only fold the list up; any row chosen with the arrows while
            // it was open has already been applied by the list.
            if (m_open) {
                if (event.Scancode == platform::Scancode::kReturn || event.Scancode == platform::Scancode::kKeypadEnter ||
                    event.Scancode == platform::Scancode::kEscape) {
                    m_open = false;
                    return true;
                }
                m_list.Click = Click;
                const bool used = m_list.HandleEvent(event, backend);
                m_list.Click = nullptr;
                return used;
            }
            switch (event.Scancode) {
                case platform::Scancode::kUp: Choose(ListIndex() < 0 ? 0 : ListIndex() - 1); return true;
                case platform::Scancode::kDown: Choose(ListIndex() + 1); return true;
                case platform::Scancode::kHome: Choose(0); return true;
                case platform::Scancode::kEnd: Choose(ListCount() - 1); return true;
                default: return false;
            }
        default: return false;
    }
}

// Losing the focus folds the list up; the group's SetFocus has also called ClosePopup by this
// point.
void ComboBox::FocusChanged(bool focused, Backend& /*backend*/) {
    if (!focused) m_open = false;
}

void ComboBox::Draw(DrawContext& context) {
    Backend& out = context.Out;
    const Box onScreen = context.OnScreen(Bounds());
    const uint8_t alpha = DrawField(context, *this, BackColor);
    // The arrow button is square, as wide as the box is tall, at the right end; the text is
    // clipped to the rest of the box.
    const int32_t button = Height;
    const Box arrowBox{onScreen.Right() - button, onScreen.Top, button, Height};
    out.OutlineBox(arrowBox, kFieldEdge, alpha);
    DrawArrowMark(out, arrowBox, Pointing::Down, kArrow, alpha);
    out.PushClip({onScreen.Left + 1, onScreen.Top + 1, Width - button - 2, Height - 2});
    out.DrawText(onScreen.Left + kTextIndent, onScreen.Top + (Height - out.LineHeight(Font)) / 2, Text(), Font,
                 ForeColor, alpha);
    out.PopClip();
}

// The group draws this after every control, so the dropped list covers whatever lies below it.
void ComboBox::DrawPopup(DrawContext& context) {
    if (m_open) m_list.Draw(context);
}

}  // namespace controls
