/*
 * Runs one step of the bake and keeps the books on it. While the work runs, possibly on several
 * threads, files go straight to disk and their names and needs collect in two sets under a lock.
 * When it succeeds, the notes are compared with those of the last run and rewritten; when it
 * throws, the files it recorded are removed and the message is returned as a failure.
 */
#include "bake/job/BakeJob.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace quelora {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// A value on the same line as its parent is left out: the reader falls back to the parent's.
void CollectLines(const YamlNode& node, const Json::json_pointer& pointer, const std::string& parentLine,
                  nlohmann::json& lines) {
    const std::string line = node.Where.Text();
    if (line != parentLine) lines[pointer.to_string()] = line;
    for (std::size_t i = 0; i < node.Children.size(); ++i) {
        const YamlNode& child = node.Children[i];
        CollectLines(child, node.IsList() ? pointer / i : pointer / child.Key, line, lines);
    }
}

std::string OneALine(const std::set<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::string EscapedForMake(const std::string& path) {
    std::string escaped;
    for (const char c : path) {
        if (c == ' ' || c == '#') escaped += '\\';
        if (c == '$') escaped += '$';
        escaped += c;
    }
    return escaped;
}

}  // namespace

BakeJob::BakeJob(const std::string& sourceFolder, const std::string& bakedFolder, std::string step)
    : Sources(sourceFolder), _bakedFolder(fs::absolute(bakedFolder).string() + "/"), _step(std::move(step)) {}

void BakeJob::Write(const std::string& file, const std::string& bytes) {
    // Written outside the lock, so that threads do not wait for each other's disk work.
    WriteBytes(_bakedFolder + file, bytes);
    const std::scoped_lock guard(_lock);
    _made.insert(file);
}

void BakeJob::WriteJson(const std::string& resource, const Json& json) {
    Write(resource + ".json", json.dump());
}

void BakeJob::WriteWithLines(const std::string& resource, const YamlNode& tree) {
    nlohmann::json lines;
    CollectLines(tree, Json::json_pointer(), "", lines);
    WriteJson(resource, tree.ToJson());
    // Mirrors the resource's own path, so the lines of "UI/Pause" are in ".sources/UI/Pause.json".
    Write(".sources/" + resource + ".json", lines.dump());
}

void BakeJob::NeedTerm(const SourceLine& where, const std::string& term) {
    Need(where, "term", term);
}

void BakeJob::NeedResource(const SourceLine& where, const std::string& resource) {
    Need(where, "resource", resource);
}

void BakeJob::Need(const SourceLine& where, const char* kind, const std::string& name) {
    const std::scoped_lock guard(_lock);
    // Tabs part the fields for `CheckReferences`, and the set keeps a repeated need once.
    _needs.insert(fmt::format("{}\t{}\t{}", where.Text(), kind, name));
}

Result<> BakeJob::Run(const std::function<void(BakeJob&)>& work) {
    try {
        work(*this);
        LeaveNotes();
        return {};
    } catch (const std::exception& error) {
        // What a failed run wrote is in no note, so nothing would ever remove it.
        std::error_code ignored;
        // Errors in cleaning up are dropped, so that the caller hears of the mistake that ended
        // the work.
        for (const std::string& file : _made) fs::remove(_bakedFolder + file, ignored);
        return Failure(error.what());
    }
}

void BakeJob::LeaveNotes() {
    const std::string notes = NotesFolder() + _step;
    std::ifstream madeBefore(notes + ".made");
    for (std::string file; std::getline(madeBefore, file);) {
        // Written last time but not now, so its source is gone. The old list has to be read before
        // it is overwritten below.
        if (!_made.contains(file)) fs::remove(_bakedFolder + file);
    }

    // The build takes an empty rule for a missing one, and would repeat a step that read nothing for ever.
    std::string rule = EscapedForMake(notes + ".made") + ": " + EscapedForMake(notes + ".needs");
    for (const std::string& file : Sources.FilesRead()) rule += " " + EscapedForMake(file);
    WriteBytes(notes + ".d", rule + "\n");
    WriteBytes(notes + ".needs", OneALine(_needs));
    // Comes last because the rule makes it depend on the needs: were it the older of the two, the
    // build would run the step again.
    WriteBytes(notes + ".made", OneALine(_made));
}

void WriteBytes(const std::string& file, const std::string& bytes) {
    std::error_code reportedByTheWrite;
    fs::create_directories(fs::absolute(file).parent_path(), reportedByTheWrite);
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    // Closing flushes what is still buffered, so that a full disk shows in the check that follows.
    out.close();
    if (!out) throw Mistake(file + ": cannot be written");
}

}  // namespace quelora
