#pragma once
// A host that shows nothing, delivers no key (input has ended) and beeps silently: for drawing into a console
// whose canvas is all that is wanted (the painter's recording, the icon, the benchmarks).

#include "display/Host.h"

namespace ks {

class NullHost final : public Host {
 public:
  void present(const Canvas&) override {}
  KeyEvent pollKey() override { return KeyEvent::ended(); }
  TypedInput waitTyped() override { return {}; }
  void beep() override {}
};

}  // namespace ks
