#include "platform/message_catalog.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/refused_characters.h"
#include "platform/utf8.h"

namespace platform {

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kMagicSwapped = 0xde120495;
constexpr size_t kHeaderSize = 28;
// A translation may take four times its English and this much more: the
// shortest texts grow most ("About" takes 23 bytes in Ukrainian).
constexpr size_t kTranslationSlack = 1024;

uint32_t Swap(uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
}

// Reads the file's 32-bit words in the byte order its writer used.
class Words {
 public:
  Words(std::span<const uint8_t> bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

  std::optional<uint32_t> At(uint64_t offset) const {
    if (offset + 4 > bytes_.size()) return std::nullopt;
    const uint32_t little = static_cast<uint32_t>(bytes_[offset]) |
                            static_cast<uint32_t>(bytes_[offset + 1]) << 8 |
                            static_cast<uint32_t>(bytes_[offset + 2]) << 16 |
                            static_cast<uint32_t>(bytes_[offset + 3]) << 24;
    return swapped_ ? Swap(little) : little;
  }

 private:
  std::span<const uint8_t> bytes_;
  bool swapped_;
};

// Where a text lies in the file: its first byte and the byte after its NUL.
struct Span {
  uint64_t begin, end;
};

// The text a table's descriptor (length, offset) names: within the file and
// followed by the NUL that gettext writes after every text.
std::optional<std::string_view> TextAt(const std::vector<char>& bytes, const Words& words,
                                       uint64_t descriptor, std::vector<Span>& spans) {
  const auto length = words.At(descriptor);
  const auto offset = words.At(descriptor + 4);
  if (!length || !offset) return std::nullopt;
  const uint64_t end = uint64_t{*offset} + *length;
  if (end >= bytes.size() || bytes[end] != '\0') return std::nullopt;
  spans.push_back({*offset, end + 1});
  return std::string_view(bytes.data() + *offset, *length);
}

// msgfmt writes every text once, one after another. Descriptors that share
// or overlap texts would let a small file stand for a great many texts, each
// read and checked again.
bool Apart(std::vector<Span>& spans) {
  std::sort(spans.begin(), spans.end(),
            [](const Span& a, const Span& b) { return a.begin < b.begin; });
  for (size_t i = 1; i < spans.size(); ++i)
    if (spans[i].begin < spans[i - 1].end) return false;
  return true;
}

// How often each placeholder %1 to %9 stands in `text`.
std::array<size_t, 9> Placeholders(std::string_view text) {
  std::array<size_t, 9> count{};
  for (size_t at = text.find('%'); at != std::string_view::npos && at + 1 < text.size();
       at = text.find('%', at + 1))
    if (text[at + 1] >= '1' && text[at + 1] <= '9')
      ++count[static_cast<size_t>(text[at + 1] - '1')];
  return count;
}

// Whether a translation may stand for its English: UTF-8 (checked with the
// whole file), no longer than a translation gets, no character that a
// terminal would obey or a reader not see (a line feed, which translators
// use to wrap the help, is the writer's to keep to one line), and no
// placeholder more often than the English has it, so that no text grows
// with its arguments beyond what the English does.
bool Fits(std::string_view source, std::string_view translation) {
  if (translation.size() > 4 * source.size() + kTranslationSlack) return false;
  for (const char32_t c : DecodeUtf8(translation))
    if (c != '\n' && IsRefusedCharacter(c) && !MayHoldInTranslation(c)) return false;
  const auto allowed = Placeholders(source), used = Placeholders(translation);
  for (size_t i = 0; i < used.size(); ++i)
    if (used[i] > allowed[i]) return false;
  return true;
}

// "charset=UTF-8" in the header entry's Content-Type line; a header that
// names none is taken as UTF-8, as every catalog of ours is.
bool DeclaresUtf8(std::string_view header) {
  const size_t at = header.find("charset=");
  if (at == std::string_view::npos) return true;
  std::string_view charset = header.substr(at + 8);
  charset = charset.substr(0, charset.find_first_of(" ;\n"));
  std::string lower(charset);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower == "utf-8" || lower == "utf8";
}

}  // namespace

std::optional<MessageCatalog> MessageCatalog::Parse(std::span<const uint8_t> bytes) {
  if (bytes.size() < kHeaderSize) return std::nullopt;
  const auto magic = Words(bytes, false).At(0);
  if (magic != kMagic && magic != kMagicSwapped) return std::nullopt;
  const Words words(bytes, magic == kMagicSwapped);
  // Major revision 1 adds system-dependent texts that ours never use; the
  // fixed tables still read as in revision 0.
  if (*words.At(4) >> 16 > 1) return std::nullopt;
  const uint32_t count = *words.At(8);
  const uint32_t originals = *words.At(12);
  const uint32_t translations = *words.At(16);
  // Each entry takes two 8-byte descriptors, so a count the file cannot
  // hold is refused before anything is reserved for it.
  if (uint64_t{count} * 16 > bytes.size()) return std::nullopt;

  MessageCatalog catalog;
  catalog.bytes_.assign(bytes.begin(), bytes.end());
  std::vector<std::pair<std::string_view, std::string_view>> texts;
  texts.reserve(count);
  std::vector<Span> spans;
  spans.reserve(size_t{count} * 2);
  for (uint32_t i = 0; i < count; ++i) {
    const auto source = TextAt(catalog.bytes_, words, uint64_t{originals} + uint64_t{i} * 8, spans);
    const auto translation =
        TextAt(catalog.bytes_, words, uint64_t{translations} + uint64_t{i} * 8, spans);
    if (!source || !translation) return std::nullopt;
    texts.emplace_back(*source, *translation);
  }
  // From here on each byte of the file is read a bounded number of times.
  if (!Apart(spans)) return std::nullopt;
  catalog.entries_.reserve(count);
  for (auto [source, translation] : texts) {
    if (!IsValidUtf8(translation)) return std::nullopt;
    if (source.empty()) {
      if (!DeclaresUtf8(translation)) return std::nullopt;
      continue;
    }
    // A plural entry is "singular\0plural"; its forms are NUL-separated too.
    const std::string_view key = source.substr(0, source.find('\0'));
    translation = translation.substr(0, translation.find('\0'));
    // A translation unfit to show leaves its text in English, as gettext
    // leaves an untranslated one.
    if (!translation.empty() && Fits(key, translation))
      catalog.entries_.emplace_back(key, translation);
  }
  std::sort(catalog.entries_.begin(), catalog.entries_.end());
  // Two translations of one text: which one counts would be a guess.
  if (std::adjacent_find(catalog.entries_.begin(), catalog.entries_.end(),
                         [](const auto& a, const auto& b) { return a.first == b.first; }) !=
      catalog.entries_.end())
    return std::nullopt;
  return catalog;
}

std::optional<std::string_view> MessageCatalog::Find(std::string_view source) const {
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), source,
                                   [](const std::pair<std::string_view, std::string_view>& entry,
                                      std::string_view key) { return entry.first < key; });
  if (at == entries_.end() || at->first != source) return std::nullopt;
  return at->second;
}

}  // namespace platform
