/*
 * Runs the handlers bound to a component's events and carries text between the program's UTF-8 and
 * Windows' UTF-16. The UTF-16 buffers used on the way are overwritten once converted; the strings
 * handed back are left to the caller. The rest removes half-cut characters and picks right-to-left
 * flags.
 */
#include "toolkit/win32/face.h"

#include <exception>
#include <string_view>

#include "platform/utf8.h"
#include "platform/wipe.h"
#include "toolkit/application.h"
#include "toolkit/translation.h"
#include "toolkit/win32/form_window.h"

// Narrow reads a wstring's units in place as char16_t, so both must be equally wide.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' text is UTF-16");

// Here, where the form's window is a complete type.
Win32Object::Win32Object() = default;
Win32Object::~Win32Object() = default;

void RaiseEvent(Win32Object* face, vocabulary::Event event) {
  const auto found = face->events.find(event);
  if (found == face->events.end()) return;
  // A handler may rebind nothing, but may free nothing either: a copy keeps
  // the list steady while it runs.
  const std::vector<std::function<void()>> handlers = found->second;
  for (const auto& handler : handlers) {
    // Caught per handler, so those after a throwing one still run.
    try {
      handler();
    } catch (...) {
      ReportException(std::current_exception());
    }
  }
}

std::wstring Wide(const std::string& text) {
  std::u16string utf16 = platform::Utf8ToUtf16(text);
  std::wstring wide(utf16.begin(), utf16.end());
  platform::Wipe(utf16.data(), utf16.size() * sizeof(char16_t));
  return wide;
}

std::string Narrow(const std::wstring& text) {
  return platform::Utf16ToUtf8(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}

std::string WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  // The length asked for may exceed what is copied; this keeps the copied units, without the
  // terminating null.
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  std::string utf8 = Narrow(text);
  platform::Wipe(text.data(), text.size() * sizeof(wchar_t));
  return utf8;
}

void SetWindowTextUtf8(HWND window, const std::string& text) {
  std::wstring wide = Wide(text);
  SetWindowTextW(window, wide.c_str());
  platform::Wipe(wide.data(), wide.size() * sizeof(wchar_t));
}

void DropCutHalf(HWND edit) {
  const int length = GetWindowTextLengthW(edit);
  // Only a cut leaves the text at the limit.
  if (length < static_cast<int>(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0))) return;
  DWORD caret = 0;
  SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
  if (caret == 0 || caret > static_cast<DWORD>(length)) return;
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), length + 1)));
  // With a limit of 5, pasting a surrogate pair after "abcd" leaves the caret at 5 and a high half
  // in text[4] with nothing after it: lone.
  const bool lone = caret <= text.size() && IS_HIGH_SURROGATE(text[caret - 1]) &&
                    (caret == text.size() || !IS_LOW_SURROGATE(text[caret]));
  platform::Wipe(text.data(), text.size() * sizeof(wchar_t));
  if (!lone) return;
  // The removal brings EN_CHANGE again; in that example the text is then 4 units, under the limit,
  // and the nested call returns early.
  SendMessageW(edit, EM_SETSEL, caret - 1, caret);
  SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
}

DWORD MirroredLayout() {
  return RightToLeft() ? WS_EX_LAYOUTRTL : 0;
}

UINT MessageBoxReading() {
  return RightToLeft() ? MB_RTLREADING | MB_RIGHT : 0;
}
