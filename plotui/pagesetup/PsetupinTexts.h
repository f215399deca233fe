#pragma once
// The texts of the page-setup import, each an id with its built-in default.
// Formats take the name or path they report as their argument.
#include "frame/ModuleText.h"

namespace psetupin {

// Choosing the source drawing.
inline constexpr ModuleText kFileNamePrompt{20109, L"\n输入文件名: "};
inline constexpr ModuleText kEmptyFileName{20111, L"\n文件名不能为空"};
inline constexpr ModuleText kInvalidFileName{20112, L"\n\"\": 文件名无效。"};
inline constexpr ModuleText kFileNotFound{20113, L"\"%s\": 未找到文件。"};
inline constexpr ModuleText kDrawingFilter{20121, L"图形"};
inline constexpr ModuleText kTemplateFilter{20122, L"样板"};
inline constexpr ModuleText kDrawingTemplateFilter{201232, L"图形样板"};
inline constexpr ModuleText kBrowseCaption{20110, L"从文件选择页面设置"};
inline constexpr ModuleText kDrawingMissing{
    201234, L"Cannot find the specified drawing file, Please verify that the file exist."};
inline constexpr ModuleText kNotADrawing{201233, L"%s is not a valid drawing file."};

// Replacing a page setup of the same name.
inline constexpr ModuleText kRedefineModel{20123, L"已有一个模型页面设置的名称定义为 %s。 是否要重定义?"};
inline constexpr ModuleText kRedefineLayout{20115, L"已有一个布局页面设置的名称定义为 %s。 是否要重定义?"};

// The selection dialog.
inline constexpr ModuleText kNameColumn{20151, L"名称"};
inline constexpr ModuleText kLocationColumn{20152, L"位置"};
inline constexpr ModuleText kModelLocation{20153, L"模型"};
inline constexpr ModuleText kLayoutLocation{20154, L"布局"};
inline constexpr ModuleText kVaries{20413, L"<Varies>"};
inline constexpr ModuleText kPlotterNameTip{20728, L"显示当前所选页面设置中指定的打印设备的名称。"};
inline constexpr ModuleText kPlotterTypeTip{20729, L"显示当前所选页面设置中指定的打印设备的类型。"};
inline constexpr ModuleText kPlotSizeTip{20730, L"显示当前所选页面设置中指定的打印大小和方向。"};
inline constexpr ModuleText kWhereTip{20731, L"显示当前所选页面设置中指定的输出设备的物理位置。"};
inline constexpr ModuleText kDescriptionTip{20732, L"显示当前所选页面设置中指定的输出设备的说明文字。"};

// The command-line form.
inline constexpr ModuleText kNamesPrompt{20000, L"指定要输入的用户定义的页面设置或 [?]: "};
inline constexpr ModuleText kRedefinePrompt{20001, L"\n页面设置“%s”已存在。是否重定义？[是(Y)/否(N)] <否>: "};
inline constexpr ModuleText kNotFoundIn{20002, L"指定的页面设置在 %s 中未找到。\n"};
inline constexpr ModuleText kListHeading{201231, L"图形中用户定义的页面设置: \n"};

}  // namespace psetupin
