#pragma once
// The texts of the plot stamp: each id with its default, named once for the
// dialogs, the command line and their tests.
#include <cstdint>

#include "frame/ModuleText.h"

using StampText = ModuleText;

namespace stamptext {

inline constexpr StampText kModel{20020, L"模型"};
inline constexpr StampText kYes{20065, L"Yes"};
inline constexpr StampText kNo{20066, L"No"};
inline constexpr StampText kNameExists{20419, L"已有命名"};
inline constexpr StampText kNotNumber{20428, L"必须为数值。"};
inline constexpr StampText kNotPositive{20429, L"值必须大于零。"};
inline constexpr StampText kInvalidPath{20430, L"错误：指定的路径或文件名无效。"};
inline constexpr StampText kLogFilter{20431, L"打印日志文件 (*.log)|*.log|所有文件(*.*)|*.*||"};
inline constexpr StampText kLogTitle{20432, L"日志文件名"};
inline constexpr StampText kNone{20457, L"<无>"};
inline constexpr StampText kPssFilter{20459, L"打印戳记参数文件 (*.pss)|*.pss||"};
inline constexpr StampText kPssTitle{20460, L"打印戳记参数文件名"};
inline constexpr StampText kFileError{20461, L"文件错误!"};
inline constexpr StampText kFileErrorCaption{20462, L"严重"};
inline constexpr StampText kNameColumn{20478, L"名称"};
inline constexpr StampText kValueColumn{20479, L"值"};
inline constexpr StampText kAddTip{20480, L"添加可编辑的用户定义字段。"};
inline constexpr StampText kDeleteTip{20482, L"允许删除选定的用户定义字段。"};
inline constexpr StampText kListTip{20483, L"列出可用的用户定义字段。"};
inline constexpr StampText kEmptyName{204831, L"字段名称不能为空！"};
inline constexpr StampText kDuplicateName{204832, L"字段名称已经存在！"};
inline constexpr StampText kLongName{204833, L"字段名成超过256个字符！"};

// The advanced options lists; the index is the stored value.
inline constexpr StampText kCornerNames[] = {{20433, L"左下"}, {20434, L"左上"}, {20435, L"右上"}, {20436, L"右下"}};
inline constexpr StampText kOrientationNames[] = {{20437, L"垂直"}, {20438, L"水平"}};
inline constexpr StampText kUnitNames[] = {{20439, L"英寸"}, {20440, L"毫米"}, {20441, L"像素"}};

// The command line's texts and keyword lists (its names of corners,
// orientations and units default to English).
namespace cmd {

inline constexpr StampText kOptions{20818,
                                    L"Enter an option [On/OFF/Fields/User Fields/Edit User Fields/Log file/LOCation/"
                                    L"Text Properties/UNits]: "};
inline constexpr StampText kOptionWords{55008,
                                        L"On OFF Fields User Edit Log LOCation Text UNits _On OFF Fields User Edit Log "
                                        L"LOCation Text UNits"};
inline constexpr StampText kDrawingName{20819, L"Stamp drawing name? "};
inline constexpr StampText kLayoutName{20820, L"Stamp layout name? "};
inline constexpr StampText kDateTime{20821, L"Stamp date and time? "};
inline constexpr StampText kLoginName{20822, L"Stamp login name? "};
inline constexpr StampText kDeviceName{20823, L"Stamp plot device name? "};
inline constexpr StampText kPaperSize{20824, L"Stamp paper size? "};
inline constexpr StampText kPlotScale{20825, L"Stamp plot scale? "};
inline constexpr StampText kUserField1{20826, L"Enter user field 1"};
inline constexpr StampText kUserField2{20827, L"Enter user field 2"};
inline constexpr StampText kWriteLog{20828, L"Write plot stamp to log file? "};
inline constexpr StampText kLogPath{20829, L"Enter log file path"};
inline constexpr StampText kLocation{20830, L"Enter location [TL/TR/BL/BR]"};
inline constexpr StampText kOrientation{20831, L"Enter stamp orientation [Horizontal/Vertical]"};
inline constexpr StampText kUpsideDown{20832, L"Stamp upside-down? "};
inline constexpr StampText kOffset{20833, L"Specify plot stamp offset"};
inline constexpr StampText kOffsetBase{20834, L"Specify offset relative to [paper Border/printable Area]"};
inline constexpr StampText kFontName{20835, L"Enter font name"};
inline constexpr StampText kTextHeight{20836, L"Enter text height"};
inline constexpr StampText kSingleLine{20837, L"Place plot stamp on single line? "};
inline constexpr StampText kUnits{20838, L"Enter measurement units [Inches/Millimeters/Pixels]"};
inline constexpr StampText kYesNo{20839, L"Yes/No"};
inline constexpr StampText kPrintableArea{20840, L"printable Area"};
inline constexpr StampText kPaperBorder{20841, L"paper Border"};
inline constexpr StampText kInvalidLogPath{20842, L"Error: Invalid path or filename specified.\n"};
inline constexpr StampText kFontNotFound{20843, L"Error: Font not found.\n"};
inline constexpr StampText kEditOptions{21250, L"\nEnter an option [Add/Remove/Modify]: "};
inline constexpr StampText kFieldName{21251, L"\nEnter user field name: "};
inline constexpr StampText kFieldExists{21252, L"\nThe user field has already existed!"};
inline constexpr StampText kFieldValue{21253, L"\nEnter user field value: "};
inline constexpr StampText kNoSuchField{21254, L"\nThe user field doesn't exist!"};
inline constexpr StampText kOverride{21255, L"\nIf the user field is existed, override it? [Yes/No]<Yes>: "};
inline constexpr StampText kAddMissing{21256, L"\nIf the user field is not existed, add it? [Yes/No]<Yes>: "};
inline constexpr StampText kCornerWords{55009, L"TL TR BL BR _TL TR BL BR"};
inline constexpr StampText kOrientationWords{55010, L"Vertical Horizontal _Vertical Horizontal"};
inline constexpr StampText kBaseWords{55011, L"Border Area _Border Area"};
inline constexpr StampText kUnitWords{55012, L"Inches Millimeters Pixels _Inches Millimeters Pixels"};
inline constexpr StampText kEditWords{55018, L"Add Remove Modify _Add Remove Modify"};
inline constexpr StampText kFieldYesNoWords{55019, L"Yes No _Yes No"};
inline constexpr StampText kYesNoWords{10001, L"Yes No _Yes No"};
inline constexpr StampText kCornerNames[] = {
    {20433, L"Bottom left"}, {20434, L"Top left"}, {20435, L"Top right"}, {20436, L"Bottom right"}};
inline constexpr StampText kOrientationNames[] = {{20437, L"Vertical"}, {20438, L"Horizontal"}};
inline constexpr StampText kUnitNames[] = {{20439, L"Inches"}, {20440, L"Millimeters"}, {20441, L"Pixels"}};

}  // namespace cmd

}  // namespace stamptext
