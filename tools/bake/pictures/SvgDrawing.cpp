/*
 * Loads an SVG file, checks it and renders all or some of its shapes with librsvg. The parsed tree
 * serves for picking shapes, while the text is kept to turn offsets into line numbers for
 * complaints. `Render` works out the size in pixels, has `TextFor` write a new document with the
 * wanted area, styles and shapes, and lets librsvg paint that on a bitmap. The nodes that `Shapes`
 * returns belong to the drawing and must not outlive it.
 */
#include "bake/pictures/SvgDrawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>

#include "bake/pictures/Painter.h"

namespace quelora {
namespace {

constexpr int MAX_SIDE = 8192;

bool IsGroup(pugi::xml_node element) {
    return std::string_view(element.name()) == "g";
}

// A nested `svg` counts as one shape and is not searched. Elements that are neither shape nor
// group, such as `defs`, are passed over with all they hold.
bool IsShape(pugi::xml_node element) {
    constexpr std::string_view SHAPES[] = {"path",    "rect",     "circle", "ellipse", "line",
                                           "polygon", "polyline", "use",    "text",    "svg"};
    return std::ranges::count(SHAPES, element.name()) > 0;
}

// Goes depth first in the order of the file, which is also the order of painting.
void CollectShapes(pugi::xml_node group, std::vector<pugi::xml_node>& shapes) {
    for (const pugi::xml_node child : group.children()) {
        if (IsGroup(child)) CollectShapes(child, shapes);
        if (IsShape(child)) shapes.push_back(child);
    }
}

void CopyAttributes(pugi::xml_node from, pugi::xml_node to) {
    for (const pugi::xml_attribute attribute : from.attributes()) to.append_copy(attribute);
    to.remove_attribute("id");
}

// Rebuilds the groups around the chosen shapes, because their transforms and styles still apply to
// what is inside. Groups left with nothing are removed. Ids are dropped, since `TextFor` also puts
// the whole drawing into the document and an id must be unique there.
void CopyChosenShapes(pugi::xml_node from, pugi::xml_node to, const SvgDrawing::Filter& filter) {
    for (const pugi::xml_node child : from.children()) {
        if (IsShape(child) && filter(child)) to.append_copy(child).remove_attribute("id");
        if (!IsGroup(child)) continue;
        pugi::xml_node group = to.append_child("g");
        CopyAttributes(child, group);
        CopyChosenShapes(child, group, filter);
        if (!group.first_child()) to.remove_child(group);
    }
}

/// The id that an attribute refers to, as "#id" or as "url(#id)"; empty if it is no link.
std::string LinkedId(pugi::xml_attribute attribute) {
    // Matching the end of the name takes in both "href" and "xlink:href". For "url(#glow)" the id
    // starts at 5 and the bracket is at 9, which leaves the 4 letters "glow".
    const std::string_view name = attribute.name(), value = attribute.value(), url = "url(#";
    if (name.ends_with("href") && value.starts_with('#')) return std::string(value.substr(1));
    if (value.starts_with(url)) return std::string(value.substr(url.size(), value.find(')') - url.size()));
    return {};
}

SourceLine LineAt(const std::string& path, const std::string& text, std::ptrdiff_t offset) {
    // The clamp covers offsets outside the text, such as the -1 that pugixml gives when it knows
    // no position.
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return AssetSources::LineOf(path, 1 + int(std::count(text.begin(), end, '\n')));
}

}  // namespace

SvgDrawing::SvgDrawing(AssetSources& sources, const std::string& path, const std::vector<std::string>& styleSheets)
    : _path(path), _text(sources.ReadText(path)) {
    // `load_buffer` parses a copy, so `_text` stays as it was read and the offsets fit it.
    const pugi::xml_parse_result parsed = _document.load_buffer(_text.data(), _text.size());
    if (!parsed) Refuse(LineAt(_path, _text, parsed.offset), "{}", parsed.description());
    if (std::string_view(Root().name()) != "svg") Refuse(LineOf(Root()), "the top element must be <svg>");
    RefuseBrokenLinks();
    for (const std::string& sheet : styleSheets) {
        // A sheet that does not exist is passed over. The order counts, as later CSS rules win
        // over equal earlier ones.
        if (sources.Has(sheet)) _style += sources.ReadText(sheet) + "\n";
    }
}

SourceLine SvgDrawing::LineOf(pugi::xml_node element) const {
    return LineAt(_path, _text, element.offset_debug());
}

std::vector<float> SvgDrawing::Numbers(pugi::xml_node element, const char* attribute, std::size_t count) const {
    std::string text = element.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream words(text);
    std::vector<float> numbers;
    for (float number = 0; words >> number;) numbers.push_back(number);
    // Reading stops at the first word that is no number, and the end of the text tells whether
    // anything was left: "10 20px" yields two numbers but is refused. A missing attribute reads as
    // empty text and fails on the count.
    if (numbers.size() != count || !words.eof()) Refuse(LineOf(element), "{} must be {} number(s)", attribute, count);
    return numbers;
}

std::vector<pugi::xml_node> SvgDrawing::Shapes() const {
    std::vector<pugi::xml_node> shapes;
    CollectShapes(Root(), shapes);
    return shapes;
}

Bitmap SvgDrawing::Render(const Rect& area, float zoom, const Filter& filter) const {
    // A size that is whole but for rounding must not gain a pixel.
    constexpr float TOLERANCE = 0.01f;
    // 40.004 pixels become 40, and 40.3 become 41.
    const Vec2 size(std::ceil(area.Width() * zoom - TOLERANCE), std::ceil(area.Height() * zoom - TOLERANCE));
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > MAX_SIDE) {
        Refuse(LineOf(Root()), "the picture would be {} by {} pixels", size.x, size.y);
    }
    Bitmap bitmap(int(size.x), int(size.y));
    // Where the SVG origin falls: an area that starts at (-10, -20) puts it at (20, 40) with zoom
    // 2.
    bitmap.Pivot = -area.Min * zoom;
    bitmap.Density = zoom * UNITS_PER_WORLD_UNIT;

    // The area is stretched to the whole pixels, so that the scale is exactly `zoom` on both axes
    // and the shapes are not distorted.
    const std::string text = TextFor({area.Min, area.Min + size / zoom}, filter);
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
    // The temporary `Painter` lasts until the whole condition is evaluated, so its context is
    // there throughout the rendering.
    if (!svg || !rsvg_handle_render_document(svg.get(), Painter(bitmap).Cairo(), &viewport, &error)) {
        Refuse(LineOf(Root()), "{}", error->message);
    }
    return bitmap;
}

void SvgDrawing::RefuseBrokenLinks() const {
    std::set<std::string> ids;
    // All ids are gathered first, because a link may point further down the file.
    for (const pugi::xpath_node id : _document.select_nodes("//@id")) ids.insert(id.attribute().value());
    for (const pugi::xpath_node found : _document.select_nodes("//@*")) {
        const std::string id = LinkedId(found.attribute());
        if (!id.empty() && !ids.contains(id)) Refuse(LineOf(found.parent()), "nothing has the id '{}'", id);
    }
}

std::string SvgDrawing::TextFor(const Rect& area, const Filter& filter) const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    CopyAttributes(Root(), root);
    const auto set = [&](const char* name, const std::string& value) {
        // The attribute may have come along from the original root, and XML does not allow the
        // same one twice.
        root.remove_attribute(name);
        root.append_attribute(name) = value.c_str();
    };
    set("xmlns", "http://www.w3.org/2000/svg");
    set("xmlns:xlink", "http://www.w3.org/1999/xlink");
    set("viewBox", fmt::format("{} {} {} {}", area.Min.x, area.Min.y, area.Width(), area.Height()));
    set("width", "100%");
    set("height", "100%");
    root.append_child("style").text() = _style.c_str();

    // A chosen shape may refer to one that is left out, so the whole drawing stays at hand as definitions.
    pugi::xml_node whole = filter ? root.append_child("defs") : root;
    // Without a filter the children go straight under the root and are painted as they are. Under
    // `defs` they are not painted, but keep their ids for links to find.
    for (const pugi::xml_node child : Root().children()) whole.append_copy(child);
    // These copies come after the definitions and are what gets painted.
    if (filter) CopyChosenShapes(Root(), root, filter);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

}  // namespace quelora
