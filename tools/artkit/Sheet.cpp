// Strip and sheet assembly and mirroring.
#include "Sheet.h"

#include <stdexcept>
#include <string>

// Frame i goes at x = i * frameWidth, and t = i / (frames - 1). With 5 frames, frame 2 gets t =
// 0.5; a single frame gets t = 0. Unlike PaintSheet, this does not check a frame's size.
Canvas PaintStrip(int frames, int frameWidth, int frameHeight, const FramePainter& paintFrame) {
    Canvas strip(frameWidth * frames, frameHeight);
    for (int i = 0; i < frames; ++i) {
        const float t = frames > 1 ? static_cast<float>(i) / static_cast<float>(frames - 1) : 0.0f;
        strip.Blit(paintFrame(i, t), i * frameWidth, 0);
    }
    return strip;
}

Canvas PaintSheet(int columns, int rows, int frameWidth, int frameHeight,
                  const CellPainter& paintCell) {
    Canvas sheet(frameWidth * columns, frameHeight * rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Canvas cell = paintCell(column, row);
            // The size check comes before the blit, so a mis-sized cell throws before it is
            // copied.
            if (cell.Width() != frameWidth || cell.Height() != frameHeight)
                throw std::runtime_error("sheet cell " + std::to_string(column) + "," +
                                         std::to_string(row) + " painted at the wrong size");
            sheet.Blit(cell, column * frameWidth, row * frameHeight);
        }
    }
    return sheet;
}

Canvas MirrorX(const Canvas& image) {
    Canvas out(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) out.Set(image.Width() - 1 - x, y, image.Get(x, y));
    return out;
}

Canvas MirrorY(const Canvas& image) {
    Canvas out(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) out.Set(x, image.Height() - 1 - y, image.Get(x, y));
    return out;
}
