#pragma once

#include <string>

// The steps of the bake. Each is given to `BakeJob::Run`, and throws the mistakes that it finds.
namespace quelora {

class BakeJob;

/// ui/, templates/ and data/.
void BakeTemplates(BakeJob& job);
void BakeRigs(BakeJob& job);
void BakeLanguages(BakeJob& job);
void BakePictureSet(BakeJob& job, const std::string& set);
void BakeObjects(BakeJob& job, const std::string& period);
/// `name` is "<Folder>/<Name>".
void BakeMap(BakeJob& job, const std::string& name);
void BakeDioramas(BakeJob& job);
/// Reads the baked maps, so it comes after them.
void BakeStories(BakeJob& job);
/// Refuses the terms and resources that other steps need and that do not exist.
void CheckReferences(BakeJob& job);

}  // namespace quelora
