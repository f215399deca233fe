// Ids of the robot's test resource module (robottestres.dll), shared by its
// resource script and the dialog classes that use it.
#pragma once

#define IDD_ROBOT_TEST 100
#define IDD_ROBOT_DETAILS 101
#define IDD_ROBOT_LISTS 102
#define IDD_ROBOT_WIZARD_NAME 110
#define IDD_ROBOT_WIZARD_OPTIONS 111

// IDD_ROBOT_TEST
#define IDC_ROBOT_NAME 1100
#define IDC_ROBOT_DEVICE 1101
#define IDC_ROBOT_TOFILE 1102
#define IDC_ROBOT_FILE 1103
#define IDC_ROBOT_PORTRAIT 1104
#define IDC_ROBOT_LANDSCAPE 1105
#define IDC_ROBOT_SCALE 1106
#define IDC_ROBOT_MORE 1107
#define IDC_ROBOT_COPIES 1108
#define IDC_ROBOT_STATUS 1109

// IDD_ROBOT_DETAILS
#define IDC_DETAILS_COPIES 1200

// IDD_ROBOT_LISTS
#define IDC_LISTS_SHEETS 1300
#define IDC_LISTS_LAYOUTS 1301
#define IDC_LISTS_PAGES 1302
#define IDC_LISTS_HIDDEN 1303

// the wizard's pages
#define IDC_WIZARD_NAME 1400
#define IDC_WIZARD_COLOR 1401
