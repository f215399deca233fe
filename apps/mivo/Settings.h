#pragma once
// Where mivo keeps the user's settings between runs: a configuration folder
// ($XDG_CONFIG_HOME/mivo, else ~/.config/mivo) with the host's folders below
// it and the registry as a .reg file in it.
#include <string>

// Sets up the host's folders (plotter configurations copied from the samples
// the first time) and loads the registry; a first run starts with the host's
// default profile. False, with the reason in `error`, when the folder cannot
// be made.
bool LoadMivoSettings(std::string& error);
// Writes the registry back.
bool SaveMivoSettings();
