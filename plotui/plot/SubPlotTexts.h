#pragma once
// The texts of the command-line plot: UI texts and keyword lists, each an id
// with its built-in default. Prompts with "%s" take the current value's text.
#include <cstdint>

#include "frame/ModuleText.h"

// The few prompts whose id the resource library gives to the sheet-list
// file-name messages are marked not from the resource library: they always
// show their own default.
using SubPlotText = ModuleText;

namespace subplot {

// First prompt, shared rules, proceed.
inline constexpr SubPlotText kDetailedPrompt{20017, L"是否需要详细打印配置？[是(Y)/否(N)] <否>: "};
inline constexpr SubPlotText kDetailedKeywords{55000, L"Yes No YBP NBP _Yes No YBP NBP"};
inline constexpr SubPlotText kYesNoKeywords{10001, L"Yes No _Yes No"};
inline constexpr SubPlotText kInvalidKeyword{207843, L"Invalid option keyword.\n"};
inline constexpr SubPlotText kAnswerYesOrNo{20063, L"请回答“是”或“否”。 \n"};
inline constexpr SubPlotText kNotFound{20021, L"<%s> 未找到。\n"};
inline constexpr SubPlotText kProceedPrompt{20025, L"是否继续打印？[是(Y)/否(N)] <Y>: "};
inline constexpr SubPlotText kPlotAreaEcho{20785, L"有效打印区域:  %.2f 宽 X %.2f 高"};
inline constexpr SubPlotText kPlottingViewport{20786, L"正在打印视口 %d。"};

// Layout and page setup.
inline constexpr SubPlotText kModelAtLayout{20067, L"模型"};
inline constexpr SubPlotText kModelAtPageSetup{20020, L"模型"};
inline constexpr SubPlotText kLayoutPrompt{20018, L"输入布局名或 [?] <%s>: "};
inline constexpr SubPlotText kRegenerating{20048, L"正在重生成布局。\n"};
inline constexpr SubPlotText kLayoutsHeading{20061, L"布局位于图形: "};
inline constexpr SubPlotText kPageSetupPrompt{20019, L"输入页面设置名 <%s>: "};
inline constexpr SubPlotText kPreviousPlot{32769, L"previous plot"};
inline constexpr SubPlotText kModelSetupInPaper{20046, L"无法在图纸空间中使用模型选项卡设置。\n"};
inline constexpr SubPlotText kPaperSetupInModel{20045, L"无法在模型空间中使用图纸空间设置。\n"};

// Device and paper.
inline constexpr SubPlotText kNoDevice{20069, L"无"};
inline constexpr SubPlotText kDevicePrompt{20022, L"输入输出设备的名称或 [?] <%s>: "};
inline constexpr SubPlotText kCannotPlotToNone{20052, L"无法用“无”设备进行打印。\n"};
inline constexpr SubPlotText kDevicesHeading{207841, L"Available plot devices.\n"};
inline constexpr SubPlotText kUnknownVersion{20788, L"不能识别的版本，不能读取。"};
inline constexpr SubPlotText kUnusableConfig{
    20787, L"无法使用此绘图仪配置，原因可能包括: 找不到驱动程序，找不到设备，或者驱动程序有问题。"};
inline constexpr SubPlotText kPaperPrompt{20027, L"输入图纸尺寸或 [?] <%s>: "};
inline constexpr SubPlotText kPapersHeading{20098, L"可用介质大小。\n"};
inline constexpr SubPlotText kInchesUnit{20636, L"Inches"};
inline constexpr SubPlotText kMillimetresUnit{20637, L"MM"};
inline constexpr SubPlotText kPixelsUnit{20638, L"Pixels"};
inline constexpr SubPlotText kPreviousPaper{20097, L"上一个图纸尺寸 (%d x %d %s)"};

// Units, orientation, plot area, scale and offset.
inline constexpr SubPlotText kInches{20070, L"英寸"};
inline constexpr SubPlotText kMillimetres{20071, L"毫米"};
inline constexpr SubPlotText kPixels{20072, L"像素"};
inline constexpr SubPlotText kUnitsPrompt{20028, L"输入图纸单位 [英寸(I)/毫米(M)] <%s>: "};
inline constexpr SubPlotText kUnitsKeywords{55001, L"Inches Millimeters _Inches Millimeters"};
inline constexpr SubPlotText kPortrait{20095, L"纵向"};
inline constexpr SubPlotText kLandscape{20096, L"横向"};
inline constexpr SubPlotText kOrientationPrompt{20029, L"输入图形方向 [纵向(P)/横向(L)] <%s>: ", false};
inline constexpr SubPlotText kOrientationKeywords{55005, L"Portrait Landscape _Portrait Landscape"};
inline constexpr SubPlotText kUpsideDownPrompt{20030, L"是否上下颠倒打印？[是(Y)/否(N)] <否>: ", false};
inline constexpr SubPlotText kModelAreaPrompt{
    20031, L"输入打印区域 [显示(D)/范围(E)/图形界限(L)/视图(V)/窗口(W)] <%s>: ", false};
inline constexpr SubPlotText kModelAreaKeywords{
    55004, L"Display Extents Limits View Window _Display Extents Limits View Window"};
inline constexpr SubPlotText kPaperAreaPrompt{20053, L"输入打印区域 [显示(D)/范围(E)/布局(L)/视图(V)/窗口(W)] <%s>: "};
inline constexpr SubPlotText kPaperAreaKeywords{
    55016, L"Display Extents Layout View Window _Display Extents Layout View Window"};
inline constexpr SubPlotText kAreaNames[] = {{20089, L"显示"}, {20090, L"范围"}, {20091, L"图形界限"},
                                             {20092, L"视图"}, {20093, L"窗口"}, {20094, L"布局"}};
inline constexpr SubPlotText kViewPrompt{20062, L"输入视图名 <%s>: "};
inline constexpr SubPlotText kViewRequired{20781, L"未指定视图。必须输入视图名称。"};
inline constexpr SubPlotText kFirstCorner{20059, L"输入窗口的左下角 <%f,%f>: "};
inline constexpr SubPlotText kSecondCorner{20060, L"输入窗口的右上角 <%f,%f>: "};
inline constexpr SubPlotText kFitScalePrompt{20032, L"输入打印比例 (打印的 %s=图形单位) 或 [布满(F)] <布满>: "};
inline constexpr SubPlotText kScalePrompt{20044, L"输入打印比例 (打印的 %s=图形单位) 或 [布满(F)] <%s = %s>: "};
inline constexpr SubPlotText kCustom{20088, L"自定义"};
inline constexpr SubPlotText kFitKeywords{55021, L"F _F"};
inline constexpr SubPlotText kInvalidScale{20051, L"<%s> 不是有效比例。\n"};
inline constexpr SubPlotText kCentredOffsetPrompt{20049, L"输入打印偏移 (x,y) 或 [居中打印(C)] <中心>: "};
inline constexpr SubPlotText kLayoutOffsetPrompt{20782, L"输入打印偏移 (x,y): "};
inline constexpr SubPlotText kOffsetPrompt{20034, L"输入打印偏移 (x,y) 或 [居中打印(C)] <%s,%s>: "};
inline constexpr SubPlotText kLayoutOffsetDefaultPrompt{20783, L"输入打印偏移 (x,y) <%s,%s>: "};
inline constexpr SubPlotText kCenterKeywords{55020, L"Center _Center"};
inline constexpr SubPlotText kInvalidOffset{20050, L"<%s> 不是有效偏移。\n"};

// Plot styles, lineweights, paper-space options and shade plot.
inline constexpr SubPlotText kYes{20065, L"是"};
inline constexpr SubPlotText kNo{20066, L"否"};
inline constexpr SubPlotText kPlotWithStylesPrompt{20033, L"是否按样式打印？[是(Y)/否(N)] <%s>: ", false};
inline constexpr SubPlotText kLineweightsPrompt{20036, L"是否打印线宽？[是(Y)/否(N)] <%s>: "};
inline constexpr SubPlotText kScaleLineweightsPrompt{20054, L"是否按打印比例缩放线宽？[是(Y)/否(N)] <%s>: "};
inline constexpr SubPlotText kPaperSpaceFirstPrompt{20055, L"是否先打印图纸空间？[是(Y)/否(N)] <%s>: "};
inline constexpr SubPlotText kHidePaperSpacePrompt{20056, L"是否隐藏图纸空间对象？[是(Y)/否(N)] <%s>: "};
inline constexpr SubPlotText kStyleTablePrompt{20035, L"输入打印样式表名称或 [?] (输入 . 表示无) <%s>: "};
inline constexpr SubPlotText kStyleTablesHeading{207842, L"Available plot style tables.\n"};
inline constexpr SubPlotText kShadeNames[] = {
    {20083, L"按显示"}, {20084, L"线框"}, {20085, L"隐藏"}, {20086, L"渲染"}, {20087, L"视觉样式"}};
inline constexpr SubPlotText kShadePrompt{20037,
                                          L"输入着色打印设置 [按显示(A)/线框(W)/隐藏(H)/视觉样式(V)/渲染(R)] <%s>: "};
inline constexpr SubPlotText kShadeKeywords{
    55002, L"As Wireframe Hidden Visual Rendered _As Wireframe Hidden Visual Rendered"};
inline constexpr SubPlotText kVisualStylePrompt{20039,
                                                L"输入选项 [三维线框(3)/三维隐藏(H)/真实(R)/概念(C)/其他(O)] <%s>: "};
inline constexpr SubPlotText kVisualStyleKeywords{
    55003,
    L"3dWireframe,3 3dHidden,H Realistic,R Conceptual,C Other,O _3dWireframe,3 3dHidden,H Realistic,R "
    L"Conceptual,C Other,O"};
inline constexpr SubPlotText kOtherVisualStylePrompt{20057, L"输入视觉样式名称或 [?]: "};
inline constexpr SubPlotText kNoSuchVisualStyle{20058, L"“%s” 视觉样式不存在  \n"};
inline constexpr SubPlotText k3dHidden{20073, L"三维隐藏"};
inline constexpr SubPlotText k3dWireframe{20074, L"三维线框"};
inline constexpr SubPlotText kConceptual{20075, L"概念"};
inline constexpr SubPlotText kRealistic{20076, L"真实"};
inline constexpr SubPlotText kVisualStyleList[] = {
    {20079, L"    “三维隐藏”\n"}, {20080, L"    “三维线框”\n"}, {20081, L"    “概念”\n"}, {20082, L"\t “真实”\n"}};

// Plot file, saving the page setup and shade quality.
inline constexpr SubPlotText kPlotToFilePrompt{20023, L"是否打印到文件 [是(Y)/否(N)] <N>: "};
inline constexpr SubPlotText kFileNamePrompt{20108, L"输入文件名 <%s>: "};
inline constexpr SubPlotText kOverwritePrompt{20784, L"%s 已经存在，是否覆盖？[是(Y)/否(N)] <N>: "};
inline constexpr SubPlotText kPlotFileFilter{20145, L"打印文件 "};
inline constexpr SubPlotText kCreatePlotFile{201081, L"创建打印文件"};
inline constexpr SubPlotText kSavePrompt{20024, L"是否保存对页面设置的修改 [是(Y)/否(N)]? <N> "};
inline constexpr SubPlotText kSaveOrQualityPrompt{
    20040, L"是保存对页面设置的修改？还是设置着色打印质量？[是(Y)/否(N)/质量(Q)] <否>: "};
inline constexpr SubPlotText kSaveOrQualityKeywords{55006, L"Yes No Quality _Yes No Quality"};
inline constexpr SubPlotText kQualityNames[] = {{20101, L"草稿"}, {20102, L"预览"}, {20103, L"普通"},
                                                {20104, L"演示"}, {20105, L"最大"}, {20088, L"自定义"}};
inline constexpr SubPlotText kQualityPrompt{
    20041, L"输入着色打印质量 [草稿(D)/预览(P)/普通(N)/演示(R)/最大(M)/自定义(C)] <%s>: "};
inline constexpr SubPlotText kQualityKeywords{
    55007, L"Draft Preview Normal pResentation Maximum Custom _Draft Preview Normal pResentation Maximum Custom"};
inline constexpr SubPlotText kDpiPrompt{20042, L"输入自定义 dpi <%d>: "};
inline constexpr SubPlotText kDpiRange{20043, L"需要 100 和 300 之间的整数.\n"};

// The line that ends a run which plotted nothing.
inline constexpr SubPlotText kNothingPlotted{0, L"Nothing was plotted.\n", false};

}  // namespace subplot
