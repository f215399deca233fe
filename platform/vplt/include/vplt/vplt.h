#pragma once
// Everything the plot engine offers.
#include "vplt/DevMode.h"
#include "vplt/DriverManager.h"
#include "vplt/PC3File.h"
#include "vplt/Papersize.h"
#include "vplt/PlotConfigManager.h"
#include "vplt/PlotDrivers.h"
#include "vplt/PlotEngine.h"
#include "vplt/PlotInfo.h"
#include "vplt/PlotJob.h"
#include "vplt/PlotProgress.h"
#include "vplt/PlotUtility.h"
