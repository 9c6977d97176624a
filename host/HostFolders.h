#pragma once

#include <optional>
#include <string>

namespace host {

// "duskhollow-host" in the system's temporary folder ($TMPDIR, else /tmp).
std::string defaultWritablePath();

// Makes the folder when missing (each folder made 0700, as the app's data is private; an
// existing one keeps its mode) and proves the host can write in it by making and removing a file.
// Returns its absolute path, or nothing with a one-line reason in error.
std::optional<std::string> prepareWritableFolder(const std::string& path, std::string& error);

// A new, empty writable folder of its own in the system's temporary folder
// ("duskhollow-host-XXXXXX", 0700), for a run that must start as a fresh install. Returns its
// absolute path, or nothing with a one-line reason in error.
std::optional<std::string> makeFreshWritableFolder(std::string& error);

// Removes a folder made by makeFreshWritableFolder with everything in it (links are removed, never
// followed). False with a reason in error when something could not be removed.
bool removeFreshWritableFolder(const std::string& path, std::string& error);

// The packaged resources: the given folder, which must exist; when none is given, resources/packaged
// in the nearest folder above the program (a build folder sits in the repository) or else in the
// working folder. Returns its absolute path, or nothing with a one-line reason in error.
std::optional<std::string> findResourcesFolder(const std::string& given, const std::string& programPath,
                                               std::string& error);

// The manifest of the embedded game server's fixture set: routes.txt of server/fixtures, found as
// the packaged resources are. Returns its absolute path, or nothing with a one-line reason in error.
std::optional<std::string> findFixturesManifest(const std::string& programPath, std::string& error);

// The downloaded half of the sample pack, resources/server, found as the packaged resources are,
// which the embedded game server delivers as the resource download. Returns its absolute path, or
// nothing with a one-line reason in error.
std::optional<std::string> findServerPackFolder(const std::string& programPath, std::string& error);

} // namespace host
