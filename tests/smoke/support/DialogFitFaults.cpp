#include "smoke/support/DialogFitFaults.h"

#include "backend/wx/WxAutomation.h"
#include "backend/wx/WxDialogSight.h"
#include "backend/wx/WxTabAutomation.h"
#include "core/ResDialogTemplate.h"
#include "ui/CDialog.h"
#include "ui/ScreenArea.h"
#include "ui/controls/CEdit.h"
#include "ui/detail/WindowState.h"

#include <algorithm>
#include <cstdlib>

namespace {
struct Seen {
    const WxControlSight* sight;
    CRect planned;      // where the template put it, as drawn
    BOOL groupBox;
    BOOL text;          // a label
    DWORD textAlign;    // a label's SS_LEFT, SS_CENTER or SS_RIGHT
};

// A text heads the control below it when it lies at most this far above it,
// with its left edge or its middle within kHeadingAlign of the control's.
const int kHeadingGap = 10;
const int kHeadingAlign = 2;
// The caret's room after a value's last character, and a pixel beside it.
const int kCaretRoom = 2;

BOOL Encloses(const CRect& outer, const CRect& inner)
{
    return outer.left <= inner.left && outer.right >= inner.right && outer.top <= inner.top
        && outer.bottom >= inner.bottom;
}

BOOL Overlap(const CRect& a, const CRect& b)
{
    CRect both;
    return both.IntersectRect(a, b);
}

std::string Describe(const std::string& name, CWnd* control)
{
    CString text;
    control->GetWindowText(text);
    return name + ": control " + std::to_string(control->GetDlgCtrlID()) + " \"" + text.str() + "\"";
}

std::string Place(const CRect& rect)
{
    return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + ")-(" + std::to_string(rect.right)
        + "," + std::to_string(rect.bottom) + ")";
}

// The template's controls as the dialog made them, in template order.
std::vector<Seen> AgainstTemplate(CDialog& dialog, const WxDialogSight& sight)
{
    std::vector<Seen> seen;
    ResDialogTemplate dialogTemplate;
    if (!dialogTemplate.Load(dialog.GetTemplateID()))
        return seen;
    const size_t count = std::min(dialogTemplate.m_items.size(), sight.controls.size());
    for (size_t i = 0; i < count; ++i) {
        const ResDialogItem& item = dialogTemplate.m_items[i];
        CRect planned = item.rect;
        dialog.MapDialogRect(&planned);
        // A combo box's template height holds its list, which is not drawn.
        planned.bottom = planned.top + std::min(planned.Height(), int(sight.controls[i].rect.Height()));
        const BOOL groupBox = item.className == "BUTTON" && (item.style & BS_TYPEMASK) == BS_GROUPBOX;
        const DWORD staticType = item.style & SS_TYPEMASK;
        const BOOL text = item.className == "STATIC"
            && (staticType == SS_LEFT || staticType == SS_CENTER || staticType == SS_RIGHT);
        seen.push_back({&sight.controls[i], planned, groupBox, text, staticType});
    }
    return seen;
}

void CheckEach(const std::string& name, const WxDialogSight& sight, std::vector<std::string>& faults)
{
    const CRect client(0, 0, sight.client.cx, sight.client.cy);
    for (const WxControlSight& seen : sight.controls) {
        if (!seen.shown)
            continue;
        if (!Encloses(client, seen.rect))
            faults.push_back(Describe(name, seen.control) + " at " + Place(seen.rect) + " lies outside "
                             + Place(client));
        // An edit's value is judged by its pixels (CheckEditValues).
        const BOOL edit = seen.control->m_hWnd->className == "EDIT";
        if (seen.hasText && !edit
            && (seen.neededWidth > seen.rect.Width() || seen.neededHeight > seen.rect.Height()))
            faults.push_back(Describe(name, seen.control) + " cuts its text: needs " +
                             std::to_string(seen.neededWidth) + "x" + std::to_string(seen.neededHeight) + ", has " +
                             std::to_string(seen.rect.Width()) + "x" + std::to_string(seen.rect.Height()));
    }
}

void CheckPairs(const std::string& name, const std::vector<Seen>& seen, std::vector<std::string>& faults)
{
    for (size_t i = 0; i < seen.size(); ++i) {
        for (size_t j = 0; j < seen.size(); ++j) {
            const WxControlSight &one = *seen[i].sight, &other = *seen[j].sight;
            if (i == j || !one.shown || !other.shown)
                continue;
            if (seen[j].groupBox && Encloses(seen[j].planned, seen[i].planned) && !Encloses(other.rect, one.rect))
                faults.push_back(Describe(name, one.control) + " at " + Place(one.rect) + " leaves its group "
                                 + Describe(name, other.control) + " at " + Place(other.rect));
            if (i < j && !Overlap(seen[i].planned, seen[j].planned) && Overlap(one.rect, other.rect))
                faults.push_back(Describe(name, one.control) + " at " + Place(one.rect) + " lies over "
                                 + Describe(name, other.control) + " at " + Place(other.rect));
        }
    }
}

// Where a shown label draws its text: as wide as the toolkit needs it, at
// its left, middle or right as it is aligned; a control's whole rectangle.
CRect Ink(const Seen& seen)
{
    const WxControlSight& shown = *seen.sight;
    CRect ink = shown.rect;
    if (!seen.text || !shown.hasText || shown.neededWidth >= ink.Width())
        return ink;
    if (seen.textAlign == SS_RIGHT)
        ink.left = ink.right - shown.neededWidth;
    else if (seen.textAlign == SS_CENTER)
        ink.left += (ink.Width() - shown.neededWidth) / 2;
    ink.right = ink.left + shown.neededWidth;
    return ink;
}

// No text runs into another text or a control, whatever their rectangles
// did in the template: the text as drawn against the other's.
void CheckTextsClear(const std::string& name, const std::vector<Seen>& seen, std::vector<std::string>& faults)
{
    for (size_t i = 0; i < seen.size(); ++i) {
        if (!seen[i].text || !seen[i].sight->shown || !seen[i].sight->hasText)
            continue;
        const CRect text = Ink(seen[i]);
        for (size_t j = 0; j < seen.size(); ++j) {
            const WxControlSight& other = *seen[j].sight;
            // A text and a group or frame around it; a text checked against
            // a text once.
            if (i == j || !other.shown || Encloses(other.rect, seen[i].sight->rect)
                || Encloses(seen[i].sight->rect, other.rect) || (seen[j].text && j < i))
                continue;
            const CRect beside = Ink(seen[j]);
            if (seen[j].text && !other.hasText)
                continue;
            if (Overlap(text, beside))
                faults.push_back(Describe(name, seen[i].sight->control) + " drawn at " + Place(text) + " runs into "
                                 + Describe(name, other.control) + " at " + Place(beside));
        }
    }
}

// The smallest control the template put around the control; -1 none.
int InnermostAround(const std::vector<Seen>& seen, size_t index)
{
    int around = -1;
    for (size_t i = 0; i < seen.size(); ++i) {
        const CRect& outer = seen[i].planned;
        if (i != index && outer != seen[index].planned && Encloses(outer, seen[index].planned)
            && (around < 0 || outer.Width() * outer.Height()
                    < seen[size_t(around)].planned.Width() * seen[size_t(around)].planned.Height()))
            around = int(i);
    }
    return around;
}

BOOL LeftAligned(const CRect& a, const CRect& b)
{
    return std::abs(int(a.left - b.left)) <= kHeadingAlign;
}

BOOL Centred(const CRect& a, const CRect& b)
{
    return std::abs(int(a.left + a.right - b.left - b.right)) <= 2 * kHeadingAlign;
}

// The fields of a headed field's column (below it in the template, with its
// left edge and width) stay in that column, so that the heading heads each
// row whichever rows are shown.
void CheckHeadedColumns(const std::string& name, const std::vector<Seen>& seen, size_t field,
                        std::vector<std::string>& faults)
{
    const CRect& top = seen[field].planned;
    for (size_t row = 0; row < seen.size(); ++row) {
        const CRect& below = seen[row].planned;
        const WxControlSight &shownTop = *seen[field].sight, &shownRow = *seen[row].sight;
        if (row == field || seen[row].text || seen[row].groupBox || below.top <= top.top || !LeftAligned(below, top)
            || std::abs(int(below.Width() - top.Width())) > kHeadingAlign
            || InnermostAround(seen, row) != InnermostAround(seen, field) || !shownTop.shown || !shownRow.shown)
            continue;
        if (!LeftAligned(shownRow.rect, shownTop.rect))
            faults.push_back(Describe(name, shownRow.control) + " at " + Place(shownRow.rect)
                             + " left the column of " + Describe(name, shownTop.control) + " at "
                             + Place(shownTop.rect));
    }
}

// The text that heads each control in the template (the nearest above it,
// in the same group, its left edge or its middle at the control's) still
// heads it: above it, its left edge or middle (as in the template) at the
// control's.
void CheckHeadings(const std::string& name, const std::vector<Seen>& seen, std::vector<std::string>& faults)
{
    for (size_t field = 0; field < seen.size(); ++field) {
        if (seen[field].groupBox)
            continue;
        const CRect& below = seen[field].planned;
        int heading = -1, nearest = kHeadingGap + 1;
        for (size_t text = 0; text < seen.size(); ++text) {
            const CRect& above = seen[text].planned;
            const int gap = int(below.top - above.bottom);
            if (text == field || !seen[text].text || gap < 0 || gap >= nearest || above.right <= below.left
                || below.right <= above.left || InnermostAround(seen, text) != InnermostAround(seen, field)
                || (!LeftAligned(above, below) && !Centred(above, below)))
                continue;
            nearest = gap;
            heading = int(text);
        }
        if (heading < 0)
            continue;
        const Seen& head = seen[size_t(heading)];
        const WxControlSight &shownHead = *head.sight, &shownField = *seen[field].sight;
        if (!shownHead.shown || !shownField.shown)
            continue;
        const BOOL aligned = LeftAligned(head.planned, below) ? LeftAligned(shownHead.rect, shownField.rect)
                                                              : Centred(shownHead.rect, shownField.rect);
        if (!aligned || shownHead.rect.bottom > shownField.rect.top)
            faults.push_back(Describe(name, shownHead.control) + " at " + Place(shownHead.rect)
                             + " no longer heads " + Describe(name, shownField.control) + " at "
                             + Place(shownField.rect));
        CheckHeadedColumns(name, seen, field, faults);
    }
}

// No control inside a group lies under the group's caption, which the
// toolkit draws over the group's top edge as tall as the text size makes it.
void CheckGroupCaptions(const std::string& name, const std::vector<Seen>& seen, std::vector<std::string>& faults)
{
    for (const Seen& group : seen) {
        const WxControlSight& box = *group.sight;
        if (!group.groupBox || !box.shown || box.caption.IsRectEmpty())
            continue;
        CRect caption = box.caption;
        caption.OffsetRect(box.rect.left, box.rect.top);
        for (const Seen& inside : seen) {
            const WxControlSight& control = *inside.sight;
            if (&inside == &group || !control.shown || !Encloses(group.planned, inside.planned)
                || !Overlap(caption, control.rect))
                continue;
            faults.push_back(Describe(name, control.control) + " at " + Place(control.rect)
                             + " lies under the caption of " + Describe(name, box.control) + " drawn at "
                             + Place(caption));
        }
    }
}

// Each shown one-line edit shows its whole value with a margin after it, as
// its pixels tell. The value's ink, left-aligned, begins after the edit's
// frame and padding; beside the ink the edit must leave that padding (as
// the toolkit's style gives it) on either side, as much again as a margin,
// and the caret's room: counted together on both sides, as a text laid
// between two pixels may begin a column later and end a column later. A
// value filling the edit edge to edge, or a field a character too narrow
// for its value, leaves a few columns less. The edits in `scrolling` hold
// a free text longer than they are, which scrolls, as it may.
void CheckEditValues(const std::string& name, const WxDialogSight& sight, const std::set<UINT>& scrolling,
                     std::vector<std::string>& faults)
{
    // The pixels of what the program last changed, painted.
    WxSettle();
    for (const WxControlSight& seen : sight.controls) {
        const HWND hWnd = seen.control->m_hWnd;
        if (!seen.shown || !seen.hasText || hWnd->className != "EDIT" || (hWnd->style & ES_MULTILINE)
            || scrolling.count(hWnd->id) || hWnd->text.SpanIncluding(" ") == hWnd->text)
            continue;
        int first = 0, last = 0;
        if (!WxInkColumns(seen.control, first, last)) {
            faults.push_back(Describe(name, seen.control) + " shows no value");
            continue;
        }
        const int besideInk = first + seen.rect.Width() - 1 - last;
        if (besideInk < 3 * seen.padding + kCaretRoom)
            faults.push_back(Describe(name, seen.control) + " cuts its value or leaves it no margin: its ink runs from "
                             + std::to_string(first) + " to " + std::to_string(last) + " in "
                             + std::to_string(seen.rect.Width()));
    }
}

// The pages shown in the dialog: each inside the control it is laid over.
void CheckPages(const std::string& name, const WxDialogSight& sight, size_t templateCount,
                const std::set<UINT>& scrolling, std::vector<std::string>& faults)
{
    for (size_t i = templateCount; i < sight.controls.size(); ++i) {
        const WxControlSight& page = sight.controls[i];
        auto* pageDialog = dynamic_cast<CDialog*>(page.control);
        if (!page.shown || !pageDialog)
            continue;
        const std::string pageName = name + " page " + std::to_string(pageDialog->GetTemplateID());
        BOOL laidOver = FALSE;
        for (size_t under = 0; under < templateCount; ++under)
            laidOver = laidOver || (sight.controls[under].shown && Encloses(sight.controls[under].rect, page.rect));
        if (!laidOver)
            faults.push_back(pageName + " at " + Place(page.rect) + " lies outside the control under it");
        const std::vector<std::string> inner = DialogFitFaults(*pageDialog, pageName, scrolling);
        faults.insert(faults.end(), inner.begin(), inner.end());
    }
}
} // namespace

std::vector<std::string> DialogFitFaults(CDialog& dialog, const std::string& name, const std::set<UINT>& scrolling)
{
    std::vector<std::string> faults;
    WxDialogSight sight;
    if (!WxSeeDialog(&dialog, sight))
        return {name + ": not on the screen"};
    CheckEach(name, sight, faults);
    CheckEditValues(name, sight, scrolling, faults);
    const std::vector<Seen> seen = AgainstTemplate(dialog, sight);
    CheckPairs(name, seen, faults);
    CheckTextsClear(name, seen, faults);
    CheckHeadings(name, seen, faults);
    CheckGroupCaptions(name, seen, faults);
    CheckPages(name, sight, seen.size(), scrolling, faults);
    return faults;
}

std::vector<std::string> DialogOnScreenFaults(CDialog& dialog, const std::string& name, CSize screen,
                                              const std::set<UINT>& scrolling)
{
    WxDialogSight sight;
    if (!WxSeeDialog(&dialog, sight))
        return {name + ": not on the screen"};
    std::vector<std::string> faults;
    CRect window;
    dialog.GetWindowRect(&window);
    if (window.Width() > screen.cx || window.Height() > screen.cy)
        faults.push_back(name + ": " + std::to_string(window.Width()) + "x" + std::to_string(window.Height())
                         + " does not lie on a screen of " + std::to_string(screen.cx) + "x"
                         + std::to_string(screen.cy));
    const CRect client(0, 0, sight.client.cx, sight.client.cy);
    for (const WxControlSight& seen : sight.controls) {
        const DWORD type = seen.control->GetStyle() & BS_TYPEMASK;
        if (!seen.shown || seen.control->m_hWnd->className != "BUTTON"
            || (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON))
            continue;
        if (!Encloses(client, seen.rect))
            faults.push_back(Describe(name, seen.control) + " at " + Place(seen.rect) + " lies outside "
                             + Place(client));
        else if (seen.hasText && seen.neededWidth > seen.rect.Width())
            faults.push_back(Describe(name, seen.control) + " cuts its text");
    }
    CheckEditValues(name, sight, scrolling, faults);
    const std::vector<Seen> planned = AgainstTemplate(dialog, sight);
    CheckGroupCaptions(name, planned, faults);
    // The pages it shows, likewise.
    for (size_t page = planned.size(); page < sight.controls.size(); ++page) {
        auto* pageDialog = dynamic_cast<CDialog*>(sight.controls[page].control);
        WxDialogSight pageSight;
        if (!sight.controls[page].shown || !pageDialog || !WxSeeDialog(pageDialog, pageSight))
            continue;
        const std::string pageName = name + " page " + std::to_string(pageDialog->GetTemplateID());
        CheckEditValues(pageName, pageSight, scrolling, faults);
        CheckGroupCaptions(pageName, AgainstTemplate(*pageDialog, pageSight), faults);
    }
    return faults;
}

BOOL LargestTextSize()
{
    const char* scale = std::getenv("GDK_DPI_SCALE");
    return scale && std::atof(scale) >= 1.5;
}

std::vector<std::string> DialogFaultsAtTextSize(CDialog& dialog, const std::string& name,
                                                const std::set<UINT>& scrolling)
{
    return LargestTextSize() ? DialogOnScreenFaults(dialog, name, CSize(1280, 1024), scrolling)
                             : DialogFitFaults(dialog, name, scrolling);
}

std::string FaultLines(const std::vector<std::string>& faults)
{
    std::string lines;
    for (const std::string& fault : faults)
        lines += fault + "\n";
    return lines;
}

namespace {
std::string SizeText(CSize size)
{
    return std::to_string(size.cx) + "x" + std::to_string(size.cy);
}
} // namespace

PlainTemplate MadePlainly(UINT id)
{
    PlainTemplate made;
    CDialog plain;
    if (!plain.Create(id, nullptr))
        return made;
    CRect window;
    plain.GetWindowRect(&window);
    made.window = window.Size();
    for (CWnd* control : plain.GetChildren()) {
        if (control->m_hWnd->className == "EDIT")
            made.editWidths[control->GetDlgCtrlID()] = control->m_hWnd->rect.Width();
    }
    plain.DestroyWindow();
    return made;
}

std::vector<std::string> TemplateSizeFaults(CDialog& dialog, const std::string& name, const PlainTemplate& plain,
                                            BOOL wholeSize)
{
    WxDialogSight sight;
    if (!WxSeeDialog(&dialog, sight))
        return {name + ": not on the screen"};
    std::vector<std::string> faults;
    CRect window;
    dialog.GetWindowRect(&window);
    if (wholeSize && window.Size() != plain.window)
        faults.push_back(name + ": opens " + SizeText(window.Size()) + ", its template " + SizeText(plain.window));
    for (CWnd* control : dialog.GetChildren()) {
        const auto planned = plain.editWidths.find(control->GetDlgCtrlID());
        if (planned == plain.editWidths.end() || control->m_hWnd->className != "EDIT"
            || !CEdit::FormTextOf(control->m_hWnd).IsEmpty() || control->m_hWnd->rect.Width() == planned->second)
            continue;
        faults.push_back(Describe(name, control) + " has no form of its own but is "
                         + std::to_string(control->m_hWnd->rect.Width()) + " wide, in its template "
                         + std::to_string(planned->second));
    }
    const CRect area = GetScreenArea();
    if (!Encloses(area, sight.window))
        faults.push_back(name + ": lies at " + Place(sight.window) + ", off the work area " + Place(area));
    return faults;
}
