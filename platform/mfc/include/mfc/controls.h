#pragma once
// Every control wrapper.
#include "mfc/controls_bar.h"
#include "mfc/controls_basic.h"
#include "mfc/controls_common.h"
#include "mfc/controls_list.h"
