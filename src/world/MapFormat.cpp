// Reading and writing the map and texture records.
#include "world/MapFormat.h"

#include <cmath>

#include "core/Convert.h"
#include "core/GameError.h"
#include "core/RecordReader.h"
#include "platform/Files.h"

namespace {

// Rotate speed and opacity are stored as whole numbers times 1000. Reading divides and writing
// multiplies and rounds, so an opacity of 0.25 is written as 250 and read back as 0.25. Anything
// past three decimals is lost on a round trip: 0.0004 is written as 0.
constexpr float kStoredFraction = 1000.0f;
// The reader cuts this many characters off the end of the texture file field, so "wall.bmp"
// becomes "wall", whatever those last four characters are. The writer always adds ".bmp" back.
constexpr size_t kExtensionLength = 4;

// A text field is kept between quotes and the record syntax has no escape: a quote would end the
// field early and a line end would split the record, so either would come back as another record.
constexpr const char* kUnstorable = "\"\r\n";

// The text is refused rather than escaped, so a write never produces text that would read back as
// other records. The error names the field.
std::string Quoted(const char* field, const std::string& text) {
    if (text.find_first_of(kUnstorable) != std::string::npos) {
        throw GameError(ErrorNumber::kInvalidProcedureCall, std::string("A map's ") + field +
                                                                " cannot hold a quote or a line end: " + text);
    }
    return "\"" + text + "\"";
}
// These only call the core converters. They are the writing side of the reader's Int16, Single and
// Boolean.
std::string Number(double value) { return FormatNumber(value); }
std::string Flag(bool value) { return FormatBool(value); }

// A text field as read; one that a quote inside cut short, or whose quotes run over a line end, is
// refused rather than loaded as something else.
std::string Text(RecordReader& reader, const char* field) {
    // LastFieldCut catches a field that a quote inside ended early. The search catches a quoted
    // field that ran over a line end.
    std::string text = reader.Field();
    if (reader.LastFieldCut() || text.find_first_of("\r\n") != std::string::npos) {
        throw GameError(ErrorNumber::kInvalidProcedureCall, std::string("A map's ") + field +
                                                                " holds a quote or a line end, which cut it short: " +
                                                                text);
    }
    return text;
}

}  // namespace

// The fields are read in the order WriteMapHeader writes them: the two numbers of record 1, then
// the two texts of record 2.
MapHeader ReadMapHeader(RecordReader& reader) {
    MapHeader header;
    header.LastObject = reader.Int16();
    header.Unused = reader.Int16();
    header.Background = Text(reader, "background");
    header.Music = Text(reader, "music");
    return header;
}

MapObjectRecord ReadMapObject(RecordReader& reader) {
    MapObjectRecord o;
    o.Number = reader.Int16();
    o.Folder = reader.Int16();
    const std::string file = Text(reader, "texture file");
    // A name of exactly four characters passes and leaves an empty texture name.
    if (file.size() < kExtensionLength) {
        throw GameError(ErrorNumber::kInvalidProcedureCall, "Invalid procedure call or argument");
    }
    o.Texture = file.substr(0, file.size() - kExtensionLength);
    // Positions are read as floating point, but WriteMapObject rounds them to the nearest whole
    // number, so a fraction does not survive a save.
    o.X = reader.Single();
    o.Y = reader.Single();
    o.Front = reader.Boolean();
    o.Special = Text(reader, "special name");
    o.PickUpAble = reader.Boolean();
    o.Rotating = reader.Boolean();
    // Each field is read in the same order as the fields array in WriteMapObject. Moving one in
    // either place shifts every later field.
    o.RotateSpeed = reader.Single() / kStoredFraction;
    o.Unused = reader.Boolean();
    o.Blend = reader.Single() / kStoredFraction;
    o.AlfaBlend = reader.Boolean();
    o.Passable = reader.Boolean();
    o.D3D = reader.Boolean();
    o.FramesX = reader.Int16();
    o.FramesY = reader.Int16();
    o.IdName = Text(reader, "ID name");
    return o;
}

void CheckObjectCount(const MapHeader& header, const std::string& map) {
    // The sum is taken in 32 bits, so a LastObject of 32767 gives 32768 instead of wrapping. A
    // LastObject of -1 gives 0 objects and passes.
    const int32_t objects = header.LastObject + 1;
    if (objects > kMaxMapObjects) {
        throw GameError(ErrorNumber::kInvalidProcedureCall,
                        "The map " + map + " holds " + std::to_string(objects) + " objects; a map may hold at most " +
                            std::to_string(kMaxMapObjects));
    }
}

void CheckSolidBlock(const TextureInfo& info, const std::string& file) {
    // This rounds up to whole cells: a 33-pixel width is (33 + 31) / 32 = 2 cells. A width of 0
    // gives 0 cells, so any positive solid width then fails.
    const auto cells = [](int16_t pixels) { return (pixels + kMapCellPixels - 1) / kMapCellPixels; };
    const int across = cells(info.Width);
    const int down = cells(info.Height);
    if (info.SolidWidth > across || info.SolidHeight > down) {
        throw GameError(ErrorNumber::kInvalidProcedureCall,
                        file + ": the solid block of " + std::to_string(info.SolidWidth) + " x " +
                            std::to_string(info.SolidHeight) + " cells is larger than the texture's " +
                            std::to_string(across) + " x " + std::to_string(down) + " cells");
    }
}

TextureInfo ReadTextureInfo(RecordReader& reader) {
    TextureInfo info;
    info.SolidTop = reader.Int16();
    info.SolidWidth = reader.Int16();
    info.SolidHeight = reader.Int16();
    info.Width = reader.Int16();
    info.Height = reader.Int16();
    return info;
}

std::string WriteMapHeader(const MapHeader& header) {
    return Number(header.LastObject) + "," + Number(header.Unused) + "\r\n" +
           Quoted("background", header.Background) + "," + Quoted("music", header.Music) + "\r\n";
}

std::string WriteMapObject(const MapObjectRecord& o) {
    // The array lists the 18 fields in record order, so it must stay in step with ReadMapObject.
    // The text fields pass through Quoted and can raise before anything is joined.
    const std::string fields[] = {Number(o.Number),
                                  Number(o.Folder),
                                  Quoted("texture file", o.Texture + ".bmp"),
                                  Number(std::nearbyint(o.X)),
                                  Number(std::nearbyint(o.Y)),
                                  Flag(o.Front),
                                  Quoted("special name", o.Special),
                                  Flag(o.PickUpAble),
                                  Flag(o.Rotating),
                                  Number(std::nearbyint(o.RotateSpeed * kStoredFraction)),
                                  Flag(o.Unused),
                                  Number(std::nearbyint(o.Blend * kStoredFraction)),
                                  Flag(o.AlfaBlend),
                                  Flag(o.Passable),
                                  Flag(o.D3D),
                                  Number(o.FramesX),
                                  Number(o.FramesY),
                                  Quoted("ID name", o.IdName)};
    std::string line;
    // The fields are joined with commas, and no comma is put before the first.
    for (const std::string& field : fields) line += (line.empty() ? "" : ",") + field;
    return line + "\r\n";
}

std::string WriteTextureInfo(const TextureInfo& info) {
    return Number(info.SolidTop) + "," + Number(info.SolidWidth) + "," + Number(info.SolidHeight) + "\r\n" +
           Number(info.Width) + "," + Number(info.Height) + "\r\n";
}

// The match ignores case, so "SwapPoint" or "swappoint" also marks a swap point.
bool IsSwapPoint(const std::string& special) { return files::EqualsIgnoreCase(special, "SWAPPOINT"); }
