#pragma once
// mivo's commands on the host's status-bar tray, as a person's clicks:
//   TRAYCLICK  a left click on a tray item (the plot job report opens its
//              details)
//   TRAYMENU   a right click on a tray item: its menu, whose items are then
//              answered by id or text
//   BALLOON    a click on the link of the balloon shown last
// With several items in the tray the item is asked for by its label.
struct HostContext;

void TrayClick(HostContext& context);
void TrayMenu(HostContext& context);
void BalloonClick(HostContext& context);
