/*
 * Compresses and expands text with a phrase table that is never sent: both sides build it from the
 * codes themselves. Compressor and decompressUnits must therefore add entries and widen codes at
 * exactly the same moments, or everything after the first difference is garbage. BitWriter and
 * BitReader must likewise agree on bit order. UTF-8 is turned into UTF-16 units before compression
 * and back after expansion.
 */
#include "formats/LzString.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ks {

namespace {

// A character's position is its value. '=' has 64, a bit above the six that are read, so padding
// reads as zeros.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
constexpr int kBitsPerChar = 6;

int alphabetValue(char ch) {
  const std::size_t at = kAlphabet.find(ch);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Bits come from each character's top bit down, and make up numbers lowest bit first.
class BitReader {
 public:
  explicit BitReader(std::string_view payload) : payload_(payload) {}

  // Nothing when a character outside the alphabet is reached. Past the end the bits are zero.
  std::optional<std::uint32_t> read(int count) {
    // 'Q' is 16, or 010000 from the top: read(2) takes 0 and then 1, and the later bit weighs
    // more, so the result is 2.
    std::uint32_t value = 0;
    for (int bit = 0; bit < count; ++bit) {
      // An empty mask means the current character is used up, or none has been loaded yet.
      if (mask_ == 0) {
        if (at_ < payload_.size()) {
          current_ = alphabetValue(payload_[at_]);
          if (current_ < 0) return std::nullopt;
        } else {
          current_ = 0;
        }
        // Moves on past the end too, so exhausted() turns true only when a bit beyond the payload
        // was asked for, not when the last character is used up.
        ++at_;
        mask_ = 1 << (kBitsPerChar - 1);
      }
      if ((current_ & mask_) != 0) value |= 1u << bit;
      mask_ >>= 1;
    }
    return value;
  }
  bool exhausted() const { return at_ > payload_.size(); }

 private:
  std::string_view payload_;
  std::size_t at_ = 0;
  int current_ = 0;
  int mask_ = 0;
};

void appendUtf8(std::string& out, std::uint32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

constexpr std::uint32_t kReplacement = 0xFFFD;

// A lone surrogate becomes U+FFFD, so the result is always valid UTF-8.
std::string utf8FromUtf16(const std::u16string& units) {
  std::string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::uint32_t unit = units[i];
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The increment consumes the
      // second half of the pair.
      appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00u));
    } else {
      appendUtf8(out, unit >= 0xD800 && unit < 0xE000 ? kReplacement : unit);
    }
  }
  return out;
}

// Invalid UTF-8 bytes become U+FFFD.
std::u16string utf16FromUtf8(std::string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The top bits of the lead byte tell how many bytes follow; -1 marks a byte that cannot start
    // a character.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    std::uint32_t point = extra == 0   ? lead
                          : extra == 1 ? (lead & 0x1Fu)
                          : extra == 2 ? (lead & 0x0Fu)
                                       : (lead & 0x07u);
    bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size() + (extra == 0 ? 1 : 0);
    for (int k = 1; valid && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      point = (point << 6) | (next & 0x3Fu);
    }
    if (!valid || point > 0x10FFFF || (point >= 0xD800 && point < 0xE000)) {
      out += static_cast<char16_t>(kReplacement);
      // Only one byte is skipped, so a good character after a broken lead survives: C3 followed by
      // 'A' gives U+FFFD and 'A'.
      ++i;
      continue;
    }
    i += static_cast<std::size_t>(extra) + 1;
    if (point >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(point);
    }
  }
  return out;
}

constexpr std::uint32_t kCharOf8Bits = 0;
constexpr std::uint32_t kCharOf16Bits = 1;
constexpr std::uint32_t kEndCode = 2;

std::optional<std::u16string> decompressUnits(std::string_view payload) {
  BitReader bits(payload);
  std::vector<std::u16string> dictionary(3);  // entries 0..2 stand for the three codes above
  // The table is still empty, so the first code can only announce a literal.
  auto first = bits.read(2);
  if (!first || *first == kEndCode || *first > kCharOf16Bits) return std::nullopt;
  auto unit = bits.read(*first == kCharOf8Bits ? 8 : 16);
  if (!unit) return std::nullopt;
  std::u16string w(1, static_cast<char16_t>(*unit));
  dictionary.push_back(w);
  std::u16string output = w;
  // This is where Compressor stands after its first literal: it counts down twice from 2, which
  // sets the next countdown to 1 << 2 = 4 and the width to 3.
  int numBits = 3;
  std::uint32_t enlargeIn = 4;
  for (;;) {
    // Zero bits past the end would otherwise read as an endless run of 8-bit literals.
    if (bits.exhausted()) return std::nullopt;  // the end code never came
    auto code = bits.read(numBits);
    if (!code) return std::nullopt;
    std::uint32_t c = *code;
    if (c == kEndCode) return output;
    if (c == kCharOf8Bits || c == kCharOf16Bits) {
      auto literal = bits.read(c == kCharOf8Bits ? 8 : 16);
      if (!literal) return std::nullopt;
      // A literal makes two entries, the unit here and the phrase below, and each one counts down.
      dictionary.emplace_back(1, static_cast<char16_t>(*literal));
      c = static_cast<std::uint32_t>(dictionary.size() - 1);
      if (--enlargeIn == 0) enlargeIn = 1u << numBits++;
    }
    std::u16string entry;
    if (c < dictionary.size()) {
      entry = dictionary[c];
    } else if (c == dictionary.size()) {
      // The code names the entry about to be added, which must be w plus its own first unit. "aaa"
      // is sent as the literal a and then code 4 while the table has entries 0 to 3, giving "aa".
      entry = w + w[0];
    } else {
      return std::nullopt;
    }
    output += entry;
    if (output.size() > kMaxLzOutputUnits) return std::nullopt;
    // Completes the phrase that Compressor stored one step earlier, when it already knew the next
    // unit.
    dictionary.push_back(w + entry[0]);
    if (--enlargeIn == 0) enlargeIn = 1u << numBits++;
    w = std::move(entry);
    // 2^numBits must stay inside a 32-bit count; an input that needs more is no payload of ours anyway.
    if (numBits > 24) return std::nullopt;
  }
}

// Writes numbers lowest bit first, six bits to a character, top bit first.
class BitWriter {
 public:
  void write(std::uint32_t value, int count) {
    for (int bit = 0; bit < count; ++bit) {
      current_ = (current_ << 1) | (value & 1u);
      value >>= 1;
      if (++filled_ == kBitsPerChar) flushChar();
    }
  }
  // Like the original coder, the last character is always completed with at least one zero bit, even when
  // that makes a character of zeros only.
  std::string finish() {
    do write(0, 1);
    while (filled_ != 0);
    while (out_.size() % 4 != 0) out_ += '=';
    return out_;
  }

 private:
  void flushChar() {
    // Six bits have been shifted in since the last reset, so the index is at most 63 and '=' is
    // never chosen here.
    out_ += kAlphabet[current_];
    current_ = 0;
    filled_ = 0;
  }
  std::string out_;
  std::uint32_t current_ = 0;
  int filled_ = 0;
};

class Compressor {
 public:
  std::string run(const std::u16string& input) {
    for (char16_t ch : input) {
      const std::u16string c(1, ch);
      if (!dictionary_.contains(c)) {
        dictionary_[c] = dictSize_++;
        // The unit has a code from now on, but the reader does not know it until emitW has sent
        // the literal.
        toCreate_[c] = true;
      }
      std::u16string wc = w_ + c;
      if (dictionary_.contains(wc)) {
        w_ = std::move(wc);
        continue;
      }
      // w_ is never empty here: with an empty w_, wc is the single unit just entered, and the loop
      // has moved on.
      emitW();
      dictionary_[wc] = dictSize_++;
      w_ = c;
    }
    if (!w_.empty()) emitW();
    bits_.write(kEndCode, numBits_);
    return bits_.finish();
  }

 private:
  void countDown() {
    if (--enlargeIn_ == 0) enlargeIn_ = 1u << numBits_++;
  }
  // A prefix seen for the first time is sent as a literal before its code is used.
  void emitW() {
    // Only single units are ever marked, so w_[0] below is the whole phrase.
    auto created = toCreate_.find(w_);
    if (created != toCreate_.end()) {
      const char16_t unit = w_[0];
      if (unit < 256) {
        bits_.write(kCharOf8Bits, numBits_);
        bits_.write(unit, 8);
      } else {
        bits_.write(kCharOf16Bits, numBits_);
        bits_.write(unit, 16);
      }
      // The extra count for a literal matches the extra entry the reader makes.
      countDown();
      toCreate_.erase(created);
    } else {
      bits_.write(dictionary_[w_], numBits_);
    }
    countDown();
  }

  std::unordered_map<std::u16string, std::uint32_t> dictionary_;
  std::unordered_map<std::u16string, bool> toCreate_;
  std::u16string w_;
  std::uint32_t enlargeIn_ = 2;
  // Codes 0 to 2 are taken, just as the reader starts with three placeholders.
  std::uint32_t dictSize_ = 3;
  int numBits_ = 2;
  BitWriter bits_;
};

}  // namespace

std::optional<std::string> lzDecompressFromBase64(std::string_view payload) {
  std::optional<std::u16string> units = decompressUnits(payload);
  if (!units) return std::nullopt;
  return utf8FromUtf16(*units);
}

// Each text needs a new Compressor, since run leaves its table and bits filled.
std::string lzCompressToBase64(std::string_view text) { return Compressor().run(utf16FromUtf8(text)); }

}  // namespace ks
