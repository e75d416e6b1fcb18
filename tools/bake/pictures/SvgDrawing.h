#pragma once

#include <functional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/job/AssetSources.h"
#include "bake/pictures/Bitmap.h"

namespace quelora {

/// An SVG source with its style sheets, of which all or some shapes can be drawn.
class SvgDrawing {
public:
    static constexpr float UNITS_PER_WORLD_UNIT = 100;
    /// Says whether a shape is drawn.
    using Filter = std::function<bool(pugi::xml_node shape)>;

    /// Of `styleSheets`, those that exist are applied, in order.
    SvgDrawing(AssetSources& sources, const std::string& path, const std::vector<std::string>& styleSheets);

    pugi::xml_node Root() const { return _document.document_element(); }
    SourceLine LineOf(pugi::xml_node element) const;
    /// The numbers of an attribute, which must be `count` of them.
    std::vector<float> Numbers(pugi::xml_node element, const char* attribute, std::size_t count) const;
    /// Every element that draws something, in drawing order.
    std::vector<pugi::xml_node> Shapes() const;

    /// Draws at least `area` (SVG units, y down) at `zoom` pixels to the SVG unit. The pivot is the SVG's origin and
    /// the density is that of the world.
    Bitmap Render(const Rect& area, float zoom, const Filter& filter = {}) const;

private:
    void RefuseBrokenLinks() const;
    std::string TextFor(const Rect& area, const Filter& filter) const;

    std::string _path, _text, _style;
    pugi::xml_document _document;
};

}  // namespace quelora
