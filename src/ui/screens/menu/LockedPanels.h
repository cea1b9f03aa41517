#pragma once

#include "ui/screens/panels/Panel.h"

namespace quietus {

// The screens behind the two locked tabs. They have no behaviour of their own.
class PanelMissions final : public Panel {};
class GlobalMapPanel final : public Panel {};

} // namespace quietus
