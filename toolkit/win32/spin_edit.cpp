#include "toolkit/win32/spin_edit.h"

#include <stdexcept>
#include <string>

namespace {

// The arrows' own range, either way from zero: far past any bound a form
// gives, so that the arrows always report a step and the rules, not the
// control, decide where the value stops; and half of 32 bits, so that the
// control's own sums on it (its position plus a step, its maximum less its
// minimum) stay within an int.
constexpr int kArrowRange = 0x3FFFFFFF;

// LOCALE_SDECIMAL answers at most four characters, its terminating zero
// included: room to spare.
constexpr int kDecimalSeparatorSize = 8;

// DEL: a control character, though past the space.
constexpr char32_t kDelete = 0x7F;

// The user's decimal separator, for pasted fractions.
std::string DecimalSeparator() {
  wchar_t separator[kDecimalSeparatorSize] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                      kDecimalSeparatorSize) == 0)
    return ".";
  return Narrow(separator);
}

// The up-down control's own position follows the value, for whoever reads it
// (a screen reader, a test); its range is wide so that it always reports a
// step, which the rules then limit.
void ShowPosition(const Win32Object* face) {
  SendMessageW(face->upDown, UDM_SETPOS32, 0, face->spin.Value());
}

LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR) {
  if (message == WM_CHAR) {
    const auto c = static_cast<char32_t>(wParam);
    // Control characters (Ctrl+V is one) are commands, not text.
    const bool printable = c >= U' ' && c != kDelete;
    if (printable && !IsSpinEditTypeable(c)) return 0;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

void CreateSpinEdit(Win32Object* face, HWND parent, RECT place, int id,
                    const std::string& shownName) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  // The parent destroys both with itself, also when this throws half way.
  face->window = CreateWindowExW(
      WS_EX_CLIENTEDGE, L"EDIT", L"0", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
      place.left, place.top, place.right - place.left, place.bottom - place.top, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
  if (face->window == nullptr)
    throw std::runtime_error("the edit of the spin edit " + shownName +
                             " could not be made: error " + std::to_string(GetLastError()));
  // SetWindowSubclass says no more than that it failed.
  if (!SetWindowSubclass(face->window, EditProc, 0, 0))
    throw std::runtime_error("the edit of the spin edit " + shownName + " could not be subclassed");
  // Right-aligned: the arrows take their room from the edit's width.
  face->upDown =
      CreateWindowExW(0, UPDOWN_CLASSW, nullptr,
                      WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_HOTTRACK, 0, 0,
                      0, 0, parent, nullptr, instance, nullptr);
  if (face->upDown == nullptr)
    throw std::runtime_error("the arrows of the spin edit " + shownName +
                             " could not be made: error " + std::to_string(GetLastError()));
  SendMessageW(face->upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(face->window), 0);
  // The arrows take their room from the edit and lay themselves over its
  // border, so that the two end short of the place the spin edit was given:
  // the edit is widened by what is missing, and the arrows laid on it again.
  // Widths only, which a mirrored form does not turn round.
  RECT arrows{}, edit{};
  if (GetWindowRect(face->upDown, &arrows) && GetWindowRect(face->window, &edit)) {
    RECT both{};
    UnionRect(&both, &arrows, &edit);
    const int gap = (place.right - place.left) - (both.right - both.left);
    if (gap > 0) {
      SetWindowPos(face->window, nullptr, 0, 0,
                   edit.right - edit.left + (arrows.right - arrows.left) + gap,
                   edit.bottom - edit.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      SendMessageW(face->upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(face->window), 0);
    }
  }
  SendMessageW(face->upDown, UDM_SETRANGE32, static_cast<WPARAM>(-kArrowRange), kArrowRange);
  // One step at a time, however long an arrow is held: the increment is ours.
  UDACCEL accel{0, 1};
  SendMessageW(face->upDown, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
  ShowPosition(face);
}

void SpinEditTextChanged(Win32Object* face) {
  if (face->rewriting) return;
  face->spin.FollowText(WindowText(face->window), DecimalSeparator());
  ShowPosition(face);
  RaiseEvent(face, vocabulary::Event::Change);
}

LRESULT SpinEditStepped(Win32Object* face, const NMUPDOWN& step) {
  if (IsWindowEnabled(face->window) && (GetWindowLongW(face->window, GWL_STYLE) & ES_READONLY) == 0)
    RewriteSpinEdit(face, face->spin.StepBy(step.iDelta));
  return TRUE;
}

void RewriteSpinEdit(Win32Object* face, int32_t value) {
  const std::string text = std::to_string(value);
  ShowPosition(face);
  // Unchanged text is no change: no OnChange, as when the user types nothing.
  if (WindowText(face->window) == text) return;
  face->rewriting = true;
  SetWindowTextUtf8(face->window, text);
  face->rewriting = false;
  face->spin.FollowText(text, DecimalSeparator());
  RaiseEvent(face, vocabulary::Event::Change);
}
