// A packed map's loading picture (mapy/NAME.bmp) and its small preview (mapy/NAME.jpg), drawn from
// the map's own records and the textures in the program folder.
#pragma once

#include <filesystem>
#include <string>

/// Reads PROGRAM/mapy/NAME.vks and writes NAME.bmp and NAME.jpg beside it; throws on failure.
void RenderMapPictures(const std::filesystem::path& program, const std::string& name);
