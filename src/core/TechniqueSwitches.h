#pragma once
// The fourteen technique switches in one table. The options panel, the command loop, --help and the technique
// pass all read this table; nothing else names a switch's key letter (the two other keys are in
// app/CommandKeys.h).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ks {

// Panel order: the enum value is the switch's index in TechniqueSwitches and in kSwitchTable.
enum class Switch : std::uint8_t { b1, b2, np, hp, nt, ht, nq, hq, xw, sf, jf, io, ic, cc };

inline constexpr int kSwitchCount = 14;

struct SwitchInfo {
  Switch id;
  char key;                  // the lower-case key that toggles it
  std::string_view label;    // panel label, colon included
  int panelRow;              // text row of the options panel
  std::string_view meaning;  // for --help
};

inline constexpr std::array<SwitchInfo, kSwitchCount> kSwitchTable{{
    {Switch::b1, 'b', "b1:", 8, "box/line: digit confined to one column of a box"},
    {Switch::b2, 'g', "b2:", 9, "box/line: digit confined to one box of a column"},
    {Switch::np, 'p', "np:", 10, "naked pairs"},
    {Switch::hp, 'w', "hp:", 11, "hidden pairs"},
    {Switch::nt, 't', "nt:", 12, "naked triples"},
    {Switch::ht, 'r', "ht:", 13, "hidden triples"},
    {Switch::nq, 'q', "nq:", 14, "naked quads"},
    {Switch::hq, 'u', "hq:", 15, "hidden quads"},
    {Switch::xw, 'x', "xw:", 16, "X-wing"},
    {Switch::sf, 's', "sf:", 17, "swordfish"},
    {Switch::jf, 'v', "jf:", 18, "jellyfish"},
    {Switch::io, 'o', "io:", 19, "innies and outies of one cell"},
    {Switch::ic, 'c', "ic:", 20, "innies and outies of one to eight cells"},
    {Switch::cc, 'l', "cc:", 21, "cage confinement"},
}};

std::optional<Switch> switchForKey(char key);

// The switch's name as users read it: its panel label without the colon ("b1" .. "cc").
constexpr std::string_view switchName(const SwitchInfo& info) { return info.label.substr(0, info.label.size() - 1); }
constexpr std::string_view switchName(Switch s) { return switchName(kSwitchTable[static_cast<int>(s)]); }

// One value per switch, 1 = on, 0 = off; all on at start.
class TechniqueSwitches {
 public:
  TechniqueSwitches() { values_.fill(1); }
  bool isOn(Switch s) const { return values_[index(s)] != 0; }
  void set(Switch s, bool on) { values_[index(s)] = on ? 1 : 0; }
  void flip(Switch s) { values_[index(s)] = static_cast<std::uint8_t>(1 - values_[index(s)]); }
  bool allOn() const;
  void setAll(bool on) { values_.fill(on ? 1 : 0); }

 private:
  static int index(Switch s) { return static_cast<int>(s); }
  std::array<std::uint8_t, kSwitchCount> values_{};
};

}  // namespace ks
