#pragma once

namespace vandrel {

// Makes Qt present a play panel to assistive technology as a group named after its seat ("Anna,
// am Zug" while the seat is to move) and the panel's roll counter as a bar named by the rolls
// made ("Wurf 2 von 6"), whose steps are read on request but not called out on every roll: the
// roll itself is told. Safe to call more than once.
void InstallPanelAccessibility();

}  // namespace vandrel
