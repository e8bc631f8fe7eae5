#pragma once
/// @file
/// Playing a recorded game again: the settings a replay starts up with, from the file
/// that Settings::recordFile wrote.

#include <zv/Settings.h>

#include <string>

namespace zv {

/// Readies the settings to play again the game recorded in the named file: they take
/// the recording's seed, its pass length, its cells (Settings::cells, so that a game
/// played in cells of any size has them again) and its input, whose recorded events the input
/// manager delivers pass by pass as it delivers live input, and which ends the run after
/// the last recorded pass. Of the window's own input only its close request counts.
/// desktop is the desktop the game was played on, in pixels: the size of a window that
/// shows the game as it was played, or of a headless platform's desktop. Nothing else in
/// the settings changes.
///
/// A recording cut short (the game was killed, or the disk filled) is played to its last
/// whole pass, and message then holds the line that says so
/// ("game.zvrec:10: cut short, no 'end' line: played to pass 89"); it is empty for a
/// whole recording.
/// @code
/// zv::Settings settings;
/// zv::PixelSize desktop;
/// std::string message;
/// if (!zv::replayRecording("game.zvrec", settings, desktop, message))
///   return report(message);
/// // In a window of the recorded desktop's size, whatever the desktop is now.
/// settings.windowed = desktop;
/// zv::GameManager::getInstance().startUp(std::move(settings));
/// @endcode
/// @return whether the file was read; when not, message is the one line that refuses it,
/// with the file and the line ("game.zvrec:7: unknown key 'NUM11'"), and the settings and
/// desktop are as they were.
bool replayRecording(const std::string &fileName, Settings &settings, PixelSize &desktop,
                     std::string &message);

} // namespace zv
