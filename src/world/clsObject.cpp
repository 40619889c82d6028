// Map objects: frame sizes and what scripts see of them.
#include "world/clsObject.h"

#include "core/Convert.h"

int16_t clsObject::FrameWidth() const {
    return FramesX == 1 ? Width : round16(static_cast<double>(Width) / FramesX);
}

int16_t clsObject::FrameHeight() const {
    return FramesY == 1 ? Height : round16(static_cast<double>(Height) / FramesY);
}

const ScriptClass& clsObject::GetScriptClass() const {
    static const ScriptClass cls = ScriptClass("clsObject")
                                       .Property("FrameWidth", &clsObject::FrameWidth, nullptr)
                                       .Property("FrameHeight", &clsObject::FrameHeight, nullptr);
    return cls;
}
