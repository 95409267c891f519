#include "display/OptionsPanel.h"

#include <string_view>

#include "display/BoardLayout.h"

namespace ks {

namespace {

// The key letter stays white whatever the state, so the user can always see which key to press; the label
// and its y or n go dark grey while the switch is off. Printing whole cells replaces the old letter.
void drawPanelRow(Console& console, const SwitchInfo& info, bool on) {
  console.moveCursor(info.panelRow, layout::kPanelKeyColumn);
  console.setColour(colour::kWhite);
  console.printText(std::string_view(&info.key, 1));
  console.newLine();
  console.moveCursor(info.panelRow, layout::kPanelLabelColumn);
  console.setColour(on ? colour::kWhite : colour::kDarkGrey);
  console.printText(info.label);
  console.printText(on ? "y" : "n");
  console.newLine();
}

}  // namespace

void drawOptionsPanel(Console& console, const TechniqueSwitches& switches) {
  for (const SwitchInfo& info : kSwitchTable) drawPanelRow(console, info, switches.isOn(info.id));
  console.setColour(colour::kWhite);
}

}  // namespace ks
