#include "bake/pictures/AtlasWriter.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <bit>
#include <nlohmann/json.hpp>

#include "bake/job/BakeJob.h"
#include "bake/job/Parallel.h"

namespace quelora {
namespace {

constexpr int SMALLEST_PAGE = 64, LARGEST_PAGE = 2048;
/// A picture's outermost pixels are repeated around it, or filtering would fade the edge of a stretched panel.
constexpr int BLEED = 2;
/// Kept clear between pictures, so that they do not run together in the mipmaps.
constexpr int GAP = 16;
constexpr int MARGIN = BLEED + GAP / 2;

using Cells = std::vector<stbrp_rect>;

struct Page {
    int Width = SMALLEST_PAGE, Height = SMALLEST_PAGE;
    Cells Contents;
};

bool TryToPack(const Page& page, Cells& cells) {
    stbrp_context context;
    std::vector<stbrp_node> skyline(page.Width);
    stbrp_init_target(&context, page.Width, page.Height, skyline.data(), page.Width);
    return stbrp_pack_rects(&context, cells.data(), int(cells.size())) != 0;
}

/// Takes as many of `waiting` as fit, on the smallest page that holds them.
Page FillPage(Cells& waiting) {
    Page page;
    for (const stbrp_rect& cell : waiting) {
        page.Width = std::max(page.Width, int(std::bit_ceil(unsigned(cell.w))));
        page.Height = std::max(page.Height, int(std::bit_ceil(unsigned(cell.h))));
    }
    while (!TryToPack(page, waiting) && std::min(page.Width, page.Height) < LARGEST_PAGE) {
        (page.Width <= page.Height ? page.Width : page.Height) *= 2;
    }
    const auto isPacked = [](const stbrp_rect& cell) { return cell.was_packed != 0; };
    std::ranges::copy_if(waiting, std::back_inserter(page.Contents), isPacked);
    std::erase_if(waiting, isPacked);
    return page;
}

Bitmap DrawPage(const Page& page, const std::vector<AtlasEntry>& entries) {
    Bitmap bitmap(page.Width, page.Height);
    for (const stbrp_rect& cell : page.Contents) {
        const Bitmap& picture = entries[cell.id].Picture;
        for (int y = -BLEED; y < picture.Height + BLEED; ++y) {
            for (int x = -BLEED; x < picture.Width + BLEED; ++x) {
                bitmap.At(cell.x + MARGIN + x, cell.y + MARGIN + y) =
                    picture.At(std::clamp(x, 0, picture.Width - 1), std::clamp(y, 0, picture.Height - 1));
            }
        }
    }
    return bitmap;
}

}  // namespace

void WriteAtlas(BakeJob& job, const std::string& set, const std::vector<AtlasEntry>& entries) {
    Cells waiting;
    for (const AtlasEntry& entry : entries) {
        const Bitmap& picture = entry.Picture;
        waiting.push_back({int(waiting.size()), picture.Width + 2 * MARGIN, picture.Height + 2 * MARGIN});
    }
    std::vector<Page> pages;
    while (!waiting.empty()) pages.push_back(FillPage(waiting));

    std::vector<std::string> pageNames;
    auto sprites = nlohmann::ordered_json::object();
    for (const Page& page : pages) {
        for (const stbrp_rect& cell : page.Contents) {
            const auto& [name, picture, border] = entries[cell.id];
            sprites[name] = {{"Page", pageNames.size()},
                             {"Rect", {cell.x + MARGIN, cell.y + MARGIN, picture.Width, picture.Height}},
                             {"Pivot", {picture.Pivot.x, picture.Pivot.y}},
                             {"PixelsPerUnit", picture.Density},
                             {"Border", border}};
        }
        pageNames.push_back(fmt::format("Atlases/{}-{}", set, pageNames.size()));
    }
    InParallel(pages.size(),
               [&](std::size_t i) { job.Write(pageNames[i] + ".png", DrawPage(pages[i], entries).ToPng()); });
    job.WriteJson("Atlases/" + set, {{"Pages", pageNames}, {"Sprites", sprites}});
}

}  // namespace quelora
