#pragma once

#include <cstdint>

#include "frame/windows/UIView.h"

namespace quelora {

/// A full window. On its first frame it takes the input, removes the dialogs and runs `Open`. A window's own class
/// derives from `SingleWindow`.
class UIWindow : public UIView {
public:
    void OnCreate() override;
    void OnFirstFrame() override;
    /// An override calls this first, then finds and wires its controls.
    virtual void Open();
    virtual void Close() = 0;

private:
    std::int64_t _createdInFrame = 0;
};

}  // namespace quelora
