#pragma once

#include <string>

#include "bench/Figures.h"
#include "bench/SteppedGame.h"
#include "maps/records/SaveInfo.h"

namespace quelora {

/// One go at every figure that is taken within the game. Each round starts the game anew, so that its load finds no
/// template or picture at hand.
class FrameRound {
public:
    FrameRound(const std::string& dataFolder, Figures& figures);

    void Run();

private:
    void MeasureLoad(const SaveInfo& map);
    void MeasureWideView();
    void MeasureCloseView();
    void MeasureGrowth();
    void MeasureOwnWork(const std::string& name);
    void MeasureDragging();

    /// Begins the load.
    static void Play(const SaveInfo& map);
    void Look(float zoom);
    void GrabSelection();
    /// Takes a frame and its floor turn about; `prepare` comes before each frame.
    void CompareWithFloor(const std::string& view, const std::function<void()>& prepare = {});
    void Note(const std::string& name, double milliseconds) { _figures.Milliseconds[name].push_back(milliseconds); }

    SteppedGame _game;
    Figures& _figures;
};

}  // namespace quelora
