// libFuzzer target over the form-description reader: any bytes either read
// into a form or end in ReadError; nothing else may escape, crash or leak.
// A form read once must find each widget it holds by name.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "toolkit/form_description.h"

namespace {

void CheckFindable(const form_description::Widget& root, const form_description::Widget& widget) {
  // The first widget of a name is the one found, so a repeated name may
  // find another; it must still carry that name.
  const form_description::Widget* found = form_description::FindWidget(root, widget.name);
  if (found == nullptr || found->name != widget.name) {
    std::fprintf(stderr, "invariant broken: a widget the form holds is not found\n");
    std::abort();
  }
  for (const auto& child : widget.children) CheckFindable(root, child);
  for (const auto& layout : widget.layouts)
    for (const auto& item : layout.items) CheckFindable(root, item);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const form_description::FormDescription form = form_description::Read(text);
    CheckFindable(form.root, form.root);
  } catch (const form_description::ReadError&) {
  }
  return 0;
}
