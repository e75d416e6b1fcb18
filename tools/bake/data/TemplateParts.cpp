/*
 * Expands the parts that templates use. A node's children are expanded first, then its own `use`
 * is read, filled with the arguments from `with`, expanded in turn, and overlaid with the rest of
 * the node. Because both sides are complete when they are merged, a template can override by name
 * a child that came from a nested part. `use`, `with` and `defaults` are taken out along the way
 * and do not reach the result.
 */
#include "bake/data/TemplateParts.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace quelora {
namespace {

constexpr int MAX_PART_DEPTH = 32;

/// Fills a part's $parameters from the `with` of the node that uses it, or else from its own `defaults`.
class Arguments {
public:
    Arguments(const YamlNode& use, YamlNode given, YamlNode defaults)
        : _use(use), _given(std::move(given)), _defaults(std::move(defaults)) {}

    // A value that is nothing but a parameter is replaced by the whole argument, which may be a
    // map or a list, and keeps the key it stood under. Inside longer text the argument must itself
    // be a text.
    void FillIn(YamlNode& node) {
        node.Key = FilledText(node.Key);
        if (IsParameter(node)) {
            YamlNode value = ValueOf(node.Scalar.substr(1));
            value.Key = node.Key;
            node = std::move(value);
            return;
        }
        node.Scalar = FilledText(node.Scalar);
        // A parameter whose value is empty removes its entry, which is how a part offers optional
        // keys.
        std::erase_if(node.Children, [this](const YamlNode& child) {
            return IsParameter(child) && ValueOf(child.Scalar.substr(1)).IsNothing();
        });
        for (YamlNode& child : node.Children) FillIn(child);
    }

    // Must follow `FillIn`, which records the names that the part asked for.
    void RefuseUnused() const {
        for (const YamlNode& entry : _given.Entries()) {
            if (!_used.contains(entry.Key)) Refuse(entry.Where, "the part {} has no ${}", _use.Scalar, entry.Key);
        }
    }

private:
    /// The length of the parameter's name that begins at `start`.
    static std::size_t NameLength(const std::string& text, std::size_t start) {
        if (start >= text.size() || !std::isalpha(static_cast<unsigned char>(text[start]))) return 0;
        const auto first = text.begin() + start;
        return std::find_if(first, text.end(), [](unsigned char c) { return !std::isalnum(c) && c != '_'; }) - first;
    }

    static bool IsParameter(const YamlNode& node) {
        const std::string& text = node.Scalar;
        return text.size() > 1 && text[0] == '$' && NameLength(text, 1) == text.size() - 1;
    }

    const YamlNode& ValueOf(const std::string& name) {
        _used.insert(name);
        // A key given without a value is still found here, so it hides the default.
        if (const YamlNode* value = _given.Find(name)) return *value;
        if (const YamlNode* value = _defaults.Find(name)) return *value;
        Refuse(_use.Where, "the part {} needs a value for ${}", _use.Scalar, name);
    }

    // With kind set to "ok", "icon-$kind.png" becomes "icon-ok.png". A dollar sign that no letter
    // follows stays as it is.
    std::string FilledText(const std::string& text) {
        std::string filled;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const std::size_t length = text[i] == '$' ? NameLength(text, i + 1) : 0;
            filled += length > 0 ? ValueOf(text.substr(i + 1, length)).Text() : text.substr(i, 1);
            i += length;
        }
        return filled;
    }

    // Held by reference, so the node must outlive this object.
    const YamlNode& _use;
    YamlNode _given, _defaults;
    std::set<std::string> _used;
};

void Merge(YamlNode& base, YamlNode over);

// Children are matched by name. Those without a name or a match are appended after the part's own,
// and wait in `added` so that later ones are not matched against them.
void MergeChildren(YamlNode& base, YamlNode over) {
    std::vector<YamlNode> added;
    for (YamlNode& child : over.Children) {
        const std::string name = child.TextOr("name", "");
        const auto same = std::ranges::find_if(
            base.Children, [&](const YamlNode& own) { return !name.empty() && own.TextOr("name", "") == name; });
        if (same == base.Children.end()) {
            added.push_back(std::move(child));
        } else {
            Merge(*same, std::move(child));
        }
    }
    std::ranges::move(added, std::back_inserter(base.Children));
}

// Maps are merged key by key; anything else, including a list other than `children`, is replaced
// as a whole.
void Merge(YamlNode& base, YamlNode over) {
    if (!base.IsMap() || !over.IsMap()) {
        base = std::move(over);
        return;
    }
    base.Where = over.Where;
    for (YamlNode& entry : over.Children) {
        // Looked up anew for each entry, because adding or taking one can move the others.
        YamlNode* same = base.Find(entry.Key);
        if (!same) {
            base.Children.push_back(std::move(entry));
        } else if (entry.IsNothing()) {
            // An empty value in the overlay deletes the part's entry: `color:` with nothing after
            // it drops the colour.
            base.Take(entry.Key);
        } else if (entry.Key == "children" && same->IsList()) {
            MergeChildren(*same, std::move(entry));
        } else {
            Merge(*same, std::move(entry));
        }
    }
}

YamlNode ReadPart(AssetSources& sources, const YamlNode& use, YamlNode with) {
    const std::string path = "ui/parts/" + use.Text() + ".yaml";
    if (!sources.Has(path)) Refuse(use.Where, "there is no part '{}'", use.Scalar);
    YamlNode part = sources.ReadYaml(path);
    // The defaults leave the tree before it is filled in, so they are not baked with it.
    Arguments arguments(use, std::move(with), part.Take("defaults"));
    arguments.FillIn(part);
    arguments.RefuseUnused();
    NameIfNameless(part, use.Scalar);
    return part;
}

YamlNode Expand(AssetSources& sources, YamlNode node, int depth) {
    if (YamlNode* children = node.Find("children"); children && !children->Elements().empty()) {
        for (YamlNode& child : children->Children) child = Expand(sources, std::move(child), depth);
    }
    const YamlNode use = node.Take("use");
    YamlNode with = node.Take("with");
    if (use.IsNothing()) {
        if (!with.IsNothing()) Refuse(with.Where, "'with' needs a 'use' beside it");
        return node;
    }
    // The depth grows with each part inside a part, not with nested children. A chain of 33 uses
    // passes and the 34th is refused, which ends a part that leads back to itself.
    if (depth > MAX_PART_DEPTH) Refuse(use.Where, "the part {} uses itself", use.Scalar);
    YamlNode part = Expand(sources, ReadPart(sources, use, std::move(with)), depth + 1);
    Merge(part, std::move(node));
    return part;
}

}  // namespace

YamlNode ExpandParts(AssetSources& sources, YamlNode node) {
    return Expand(sources, std::move(node), 0);
}

void NameIfNameless(YamlNode& node, const std::string& name) {
    if (node.Find("name")) return;
    // An empty node has no kind of its own yet and becomes a map here; `Find` has already refused
    // texts and lists.
    node.Kind = YamlNode::Kinds::Map;
    node.Children.insert(node.Children.begin(), {YamlNode::Kinds::Scalar, node.Where, "name", name, true});
}

}  // namespace quelora
