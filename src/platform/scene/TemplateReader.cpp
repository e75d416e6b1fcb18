/*
 * Builds a tree of scene objects from a tree of data nodes in two passes. The first makes each
 * object with its rect, own fields and children, attaches its components still unfilled, and notes
 * every component beside its data. The second fills the noted components. A mistake in the data is
 * reported through the node where it stands, and reading goes on.
 */
#include <array>
#include <map>

#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Template.h"

namespace quelora {
namespace {

/// Left, bottom, right and top; one number stands for all four.
Rect ReadEdges(const DataNode& node) {
    // With 8 both corners become (8, 8); the list [1, 2, 3, 4] gives Min (1, 2) and Max (3, 4).
    if (node.IsNumber()) return {Vec2(node.AsFloat()), Vec2(node.AsFloat())};
    const auto edges = ReadAs<std::array<float, 4>>(node);
    return {{edges[0], edges[1]}, {edges[2], edges[3]}};
}

Rect ReadAnchors(const DataNode& node) {
    static const std::map<std::string, Rect> named{
        {"center", {{.5, .5}, {.5, .5}}},   {"top", {{.5, 1}, {.5, 1}}},         {"bottom", {{.5, 0}, {.5, 0}}},
        {"left", {{0, .5}, {0, .5}}},       {"right", {{1, .5}, {1, .5}}},       {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},    {"bottom-left", {{0, 0}, {0, 0}}},   {"bottom-right", {{1, 0}, {1, 0}}},
        {"stretch", {{0, 0}, {1, 1}}},      {"stretch-top", {{0, 1}, {1, 1}}},   {"stretch-bottom", {{0, 0}, {1, 0}}},
        {"stretch-left", {{0, 0}, {0, 1}}}, {"stretch-right", {{1, 0}, {1, 1}}}, {"stretch-x", {{0, .5}, {1, .5}}},
        {"stretch-y", {{.5, 0}, {.5, 1}}},
    };
    if (node.IsList()) return ReadEdges(node);
    // Without an anchor the rect is centred. A name that is not in the table, a lone number
    // included, is reported as unknown.
    const auto found = named.find(node ? node.AsString() : "center");
    if (found != named.end()) return found->second;
    node.Fail("unknown anchor " + node.AsString());
    return {};
}

// An axis that stretches takes its margins in place of a size, which a themed part may have brought along.
void Inset(RectTransform& rect, const Rect& margin) {
    // With anchor "stretch-x", margin 10 and position 0, the x offsets become 10 and -10, while y,
    // whose anchors coincide, keeps the offsets that its size gave. Position 5 would shift x to 15
    // and -5.
    Vec2 min = rect.OffsetMin();
    Vec2 max = rect.OffsetMax();
    for (const int axis : {0, 1}) {
        if (rect.AnchorMin[axis] == rect.AnchorMax[axis]) continue;
        min[axis] = rect.AnchoredPosition[axis] + margin.Min[axis];
        max[axis] = rect.AnchoredPosition[axis] - margin.Max[axis];
    }
    rect.SetOffsets(min, max);
}

std::unique_ptr<RectTransform> ReadRect(const DataNode& node) {
    auto rect = std::make_unique<RectTransform>();
    const Rect anchors = ReadAnchors(node["anchor"]);
    rect->AnchorMin = anchors.Min;
    rect->AnchorMax = anchors.Max;
    // Only a default: "top-left" puts the pivot at (0, 1) unless the data has a "pivot", which is
    // read further down and wins.
    rect->Pivot = anchors.Center();
    Fields fields;
    fields("pivot", rect->Pivot)("position", rect->AnchoredPosition)("size", rect->SizeDelta);
    for (const auto& [key, value] : node.Members()) {
        if (key != "anchor" && key != "margin") fields.Read(key, value, nullptr);
    }
    // Must follow the loop above, since the offsets are worked out from the position and size read
    // there.
    Inset(*rect, node["margin"] ? ReadEdges(node["margin"]) : Rect());
    return rect;
}

// The case of the first letter alone tells a component from a field of the object, so a field name
// must not start with a capital.
bool NamesComponent(const std::string& key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

}  // namespace

struct Template::Reader {
    // The pointers lead into the tree under construction, so the list is of use only while that
    // tree lives.
    std::vector<std::pair<Component*, DataNode>> Components;

    std::unique_ptr<SceneObject> ReadNode(const DataNode& node) {
        auto object = std::make_unique<SceneObject>("");
        // Done before the walk over the members, so the rect is attached ahead of the components
        // wherever it stands in the data.
        if (node["rect"]) object->Attach(ReadRect(node["rect"]));

        Fields own;
        own("name", object->Name)("tag", object->Tag)("active", object->_activeSelf);
        own("position", object->_localPosition)("rotation", object->LocalRotation)("scale", object->LocalScale);
        for (const auto& [key, value] : node.Members()) {
            if (NamesComponent(key)) {
                AddComponent(*object, key, value);
            } else if (key != "rect" && key != "children") {
                own.Read(key, value, nullptr);
            }
        }
        for (const DataNode& child : node["children"].Items()) {
            // The parent pointer stays valid when `object` is returned, because moving a
            // unique_ptr leaves the object at its address.
            object->_children.emplace_back(ReadNode(child).release())->_parent = object.get();
        }
        return object;
    }

    void AddComponent(SceneObject& object, const std::string& name, const DataNode& fields) {
        const ComponentType* type = ComponentTypes::Named(name);
        // Only this component is left out; the object and its other members are still read.
        if (!type) return fields.Fail("unknown component " + name);
        Components.emplace_back(object.Attach(type->Make()), fields);
    }

    static void ReadFields(Component& component, const DataNode& node) {
        Fields fields = Fields::Of(component);
        fields("Enabled", component._enabled);
        fields.Read(node, &component.Object());
    }
};

std::unique_ptr<SceneObject> Template::Read(const DataNode& node) {
    Reader reader;
    auto root = reader.ReadNode(node);
    // Fields come last, because they may point at any node of the tree.
    for (const auto& [component, fields] : reader.Components) Reader::ReadFields(*component, fields);
    return root;
}

}  // namespace quelora
