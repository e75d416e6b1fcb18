/*
 * Declares the subcommands with CLI11 and runs the one that was asked for. Options write straight
 * into the members of one object, and the callbacks read those members once parsing has filled
 * them. The work itself runs inside the parse call, so what a step throws surfaces there and
 * decides the exit code. The steps of the build run through a job that needs a step name, while
 * the sheet and the preview draw straight from the sources.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

#include "bake/Steps.h"
#include "bake/job/BakeJob.h"
#include "bake/sheets/ContactSheet.h"
#include "bake/sheets/MapPreview.h"

namespace quelora {
namespace {

/// The subcommands: the steps that the build runs, and the pictures that artists ask for.
class CommandLine {
public:
    CommandLine() {
        _app.require_subcommand(1);
        _app.add_option("--assets", _sourceFolder, "The folder of sources")->check(CLI::ExistingDirectory);
        _app.add_option("--into", _bakedFolder, "The folder of baked resources");
        // Optional here because the sheet and the preview do without it; the callback in AddStep
        // demands it.
        _app.add_option("--step", _step, "The name under which a step leaves its notes for the build");

        AddStep("templates", "Bakes windows, other templates and data", BakeTemplates);
        AddStep("rigs", "Bakes the rigs", BakeRigs);
        AddStep("languages", "Bakes the languages", BakeLanguages);
        AddNamedStep("pictures", "Bakes one set of pictures", BakePictureSet);
        AddNamedStep("objects", "Bakes the objects of one period", BakeObjects);
        AddNamedStep("map", "Bakes one map, named as Folder/Name", BakeMap);
        AddStep("dioramas", "Bakes the pictures of the maps", BakeDioramas);
        AddStep("stories", "Bakes the stories, after their maps", BakeStories);
        AddStep("references", "Checks that the terms and resources that the other steps need exist", CheckReferences);
        AddSheet();
        AddPreview();
    }

    // A ParseError is a std::exception too, so its handler has to come first. A request for help
    // also arrives as one, and exit then prints the help and gives 0.
    int Run(int argc, char** argv) {
        try {
            _app.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            return _app.exit(error);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    }

private:
    // Returns the subcommand so that a caller can add arguments to it. The work is copied into the
    // callback, which runs long after this call has returned.
    CLI::App* AddStep(const std::string& name, const std::string& help, std::function<void(BakeJob&)> work) {
        return _app.add_subcommand(name, help)->group("Steps of the build")->callback([this, work] {
            if (_step.empty()) throw CLI::RequiredError("--step");
            // The job hands a failure back as a value, but a callback returns nothing, so the
            // failure is thrown on to Run.
            const Result<> done = BakeJob(_sourceFolder, _bakedFolder, _step).Run(work);
            if (!done) throw Mistake(done.error());
        });
    }

    // The callback reads _name when it runs, not when it is registered. The named steps can share
    // that member because exactly one subcommand runs.
    void AddNamedStep(const std::string& name, const std::string& help, void (*work)(BakeJob&, const std::string&)) {
        AddStep(name, help, [this, work](BakeJob& job) { work(job, _name); })->add_option("name", _name)->required();
    }

    void AddSheet() {
        CLI::App* command = _app.add_subcommand("sheet", "Draws a contact sheet of a period's objects");
        command->add_option("period", _sheet.Period)->required();
        command->add_option("picture", _picture, "The PNG file to write")->required();
        command->add_option("names", _sheet.Names, "Only these objects");
        command->add_option("--clip", _sheet.ClipName, "Show the frames of this clip");
        command->add_flag("--colliders", _sheet.ShowsColliders, "Show the traced colliders");
        command->callback([this] {
            AssetSources sources(_sourceFolder);
            for (const std::string& file : _sheet.Write(sources, _picture)) std::puts(file.c_str());
        });
    }

    void AddPreview() {
        CLI::App* command = _app.add_subcommand("preview", "Draws a map and lists what looks wrong in it");
        command->add_option("map", _name, "The map's YAML file")->required()->check(CLI::ExistingFile);
        command->add_option("picture", _picture, "The PNG file to write")->required();
        // Kept so that --at can require it: a middle without a size is refused.
        CLI::Option* size =
            command->add_option("--size", _preview.Size, "Half the view's height; the game has 2 to 10");
        size->check(CLI::PositiveNumber);
        const auto setPlace = [this](const std::array<float, 2>& at) { _preview.At = {at[0], at[1]}; };
        command->add_option_function<std::array<float, 2>>("--at", setPlace, "The view's middle, as x,y")
            ->delimiter(',')
            ->needs(size);
        command->add_flag("--open", _preview.IsOpen, "Open the buildings and take away what breaks");
        command->add_flag("--marks", _preview.ShowsMarks, "Show coordinates, paths and objectives");
        command->add_flag("--diorama", _preview.ShowsDiorama, "Draw the diorama and its silhouette instead");
        // A bare file name such as Town.yaml has no parent path, and Preview climbs three levels
        // from the file, so the path is made absolute first.
        command->callback([this] { Preview(std::filesystem::absolute(_name).lexically_normal()); });
    }

    // Takes the folder of sources from the map's own path, not from --assets. For
    // /a/b/Old/Town.yaml the sources are /a and the name is Old/Town.
    void Preview(const std::filesystem::path& map) {
        const std::filesystem::path folder = map.parent_path();
        AssetSources sources(folder.parent_path().parent_path());
        _preview.Name = folder.filename() / map.stem();
        for (const std::string& remark : _preview.Write(sources, _picture)) std::puts(remark.c_str());
    }

    CLI::App _app{"Turns the text sources in assets/ into the resources that the game loads.", "quelora-bake"};
    std::string _sourceFolder = "assets", _bakedFolder = "build/assets", _step, _name, _picture;
    ContactSheet _sheet;
    MapPreview _preview;
};

}  // namespace
}  // namespace quelora

int main(int argc, char** argv) {
    return quelora::CommandLine().Run(argc, argv);
}
