/*
 * Turns JSON text into a scene description and refuses it at the first problem, with a message
 * made of the source, the JSON path and the reason. The text passes a size limit, a streaming
 * depth check and the real parse before the parser walks the tree. The parser fills the
 * description in passes: objects and components, then parent links, then a trial decoding of each
 * component field. That last pass loads referenced assets through the store, so a returned
 * description has had its references resolved once already.
 */
#include "engine/scene/SceneFile.hpp"

#include <fstream>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/Component.hpp"
#include "engine/reflect/Codec.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/scene/AssetStore.hpp"

namespace engine {

// Linear search returning the first match, or -1. In a parsed scene the match is unique because
// the parser refuses duplicated ids.
int SceneDesc::indexOf(const std::string& id) const {
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i].id == id) return static_cast<int>(i);
    return -1;
}

namespace {

using nlohmann::json;

// Walks the text without building it, to find where it nests deeper than the limit (deep nesting
// is refused before anything deep is built). Returns the JSON path of the first level too deep.
class DepthCheck final : public nlohmann::json_sax<json> {
public:
    // Each open container is one entry in `levels_`, so its length is the current depth. Returning
    // false from a handler stops the parse.
    explicit DepthCheck(int limit) : limit_(limit) {}
    std::optional<std::string> tooDeep;

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(false); }
    bool key(string_t& k) override {
        // A key arrives only inside an open object, so there is a last level to write to.
        levels_.back().key = k;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }
    // Broken syntax just ends this walk with `tooDeep` unset; the full parse afterwards reports
    // it.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Level {
        bool array;
        // Starts before the first element, since value() advances it as each element begins.
        long index = -1;
        std::string key;
    };
    // Joins the key or index currently reached at each open level, which is the place of the value
    // being read.
    std::string path() const {
        std::string p;
        for (auto& l : levels_) p += "/" + (l.array ? std::to_string(l.index) : l.key);
        return p;
    }
    // Nested containers are elements too, so open() calls this as well; without that, the indexes
    // after a nested object would lag behind.
    bool value() {
        if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
        return true;
    }
    bool open(bool array) {
        value();
        // Tested before the push, so the path names the container that would exceed the limit.
        // With a limit of 3, {"objects":[1,{"a":[]}]} has three levels open when the inner array
        // starts, and the result is "/objects/1/a".
        if (static_cast<int>(levels_.size()) >= limit_) {
            tooDeep = path();
            return false;
        }
        levels_.push_back(Level{array, -1, {}});
        return true;
    }
    bool close() {
        levels_.pop_back();
        return true;
    }
    int limit_;
    std::vector<Level> levels_;
};

// Recurses once per nesting level, so it depends on the depth check having run before.
Value toValue(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return Value();
        case json::value_t::boolean: return Value(j.get<bool>());
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        // Every number becomes a double, so whole numbers beyond 2^53 can lose their last digits:
        // 9007199254740993 turns into 9007199254740992.
        case json::value_t::number_float: return Value(j.get<double>());
        case json::value_t::string: return Value(j.get<std::string>());
        case json::value_t::array: {
            Value::Array a;
            for (auto& e : j) a.push_back(toValue(e));
            return a;
        }
        case json::value_t::object: {
            Value::Object o;
            for (auto& [k, v] : j.items()) o.emplace(k, toValue(v));
            return o;
        }
        default: return Value();
    }
}

struct Failure {
    std::string path, reason;
};

// Resolves references while the objects exist only as descriptions.
class ValidateContext final : public DecodeContext {
public:
    ValidateContext(const SceneDesc& desc, AssetStore& assets) : desc_(desc), assets_(assets) {}
    // Success with a null `out` means that the id is known but its object does not exist yet. Code
    // that needs a certain component on it has to ask objectWillHave instead.
    bool resolveObject(const std::string& ref, Object*& out, std::string& error) override {
        out = nullptr;
        if (desc_.indexOf(ref) >= 0) return true;
        error = "no object with id '" + ref + "' in this file";
        return false;
    }
    std::shared_ptr<Asset> resolveAsset(std::string_view kind, const std::string& name, std::string& error) override {
        return assets_.load(kind, name, error);
    }
    // Answers from the descriptions and accepts derived types through isA. It needs the component
    // lists of all objects, which is why fields are checked only after the first pass has read
    // everything.
    bool objectWillHave(const std::string& ref, std::string_view componentType) override {
        const int i = desc_.indexOf(ref);
        if (i < 0) return false;
        const TypeInfo* wanted = TypeRegistry::instance().find(componentType);
        for (auto& c : desc_.objects[i].components)
            if (c.type && wanted && c.type->isA(*wanted)) return true;
        return false;
    }

private:
    const SceneDesc& desc_;
    AssetStore& assets_;
};

class Parser {
public:
    Parser(SceneDesc& desc, AssetStore& assets) : desc_(desc), assets_(assets) {}

    // The passes must keep this order, as each uses what the one before it completed. The first
    // failure ends the run and may leave the description half filled.
    bool run(const json& root, bool requireSingleRoot) {
        if (!root.is_object()) return fail("", "the file must hold a JSON object");
        for (auto& [k, v] : root.items())
            if (k != "objects" && k != "comment") return fail("/" + k, "unknown key");
        auto it = root.find("objects");
        if (it == root.end() || !it->is_array()) return fail("/objects", "expected an array of objects");
        const json& objects = *it;
        // Pass 1: ids, names, plain values.
        std::vector<std::string> parentIds(objects.size());
        for (size_t i = 0; i < objects.size(); ++i)
            if (!readObject(objects[i], "/objects/" + std::to_string(i), parentIds[i])) return false;
        // Pass 2: the hierarchy.
        for (size_t i = 0; i < objects.size(); ++i) {
            // A missing, null or empty parent leaves the index at -1, which makes the object a
            // root.
            if (parentIds[i].empty()) continue;
            const int p = desc_.indexOf(parentIds[i]);
            if (p < 0) return fail("/objects/" + std::to_string(i) + "/parent", "no object with id '" + parentIds[i] + "' in this file");
            desc_.objects[i].parent = p;
        }
        for (size_t i = 0; i < desc_.objects.size(); ++i) {
            // Climbs from each object towards its root and fails if an index turns up twice. If
            // object 0 has parent 1 and object 1 has parent 0, the climb visits 0, 1 and 0 again,
            // and the third insert fails. An object that is its own parent fails on the second
            // step.
            std::set<int> seen;
            for (int cur = static_cast<int>(i); cur >= 0; cur = desc_.objects[cur].parent)
                if (!seen.insert(cur).second)
                    return fail("/objects/" + std::to_string(i) + "/parent", "parent cycle through '" + desc_.objects[i].id + "'");
        }
        if (requireSingleRoot) {
            int roots = 0;
            // Adds 1 for each object without a parent. An empty list gives 0 and is refused for a
            // template as well.
            for (auto& o : desc_.objects) roots += o.parent < 0;
            if (roots != 1) return fail("/objects", "a template must have exactly one root object, found " + std::to_string(roots));
        }
        // Pass 3: component fields, now that every id and component type is known.
        ValidateContext ctx(desc_, assets_);
        for (size_t i = 0; i < desc_.objects.size(); ++i)
            for (size_t c = 0; c < desc_.objects[i].components.size(); ++c)
                if (!checkFields(desc_.objects[i].components[c], ctx)) return false;
        return true;
    }

    // Meaningful only after run() has returned false.
    Failure failure;

private:
    // Returns false so that a caller can record the problem and leave in one statement. An empty
    // path stands for the document root.
    bool fail(std::string path, std::string reason) {
        failure = {std::move(path), std::move(reason)};
        return false;
    }

    bool readVec3(const json& o, const char* key, const std::string& path, Vec3& out) {
        auto it = o.find(key);
        // An absent key is not an error: `out` keeps the default from the description, such as a
        // scale of 1, 1, 1.
        if (it == o.end()) return true;
        float f[3];
        if (!codec::parseFloats(toValue(*it), f, 3, 3)) return fail(path + "/" + key, "expected [x, y, z]");
        out = {f[0], f[1], f[2]};
        return true;
    }

    bool readObject(const json& o, const std::string& path, std::string& parentId) {
        static const std::set<std::string> keys = {"id", "name", "tag", "active", "parent", "position",
                                                   "rotation", "scale", "components", "comment"};
        if (!o.is_object()) return fail(path, "expected an object");
        for (auto& [k, v] : o.items())
            if (!keys.count(k)) return fail(path + "/" + k, "unknown key");
        // Filled locally and appended only at the end, so an object that fails halfway never
        // enters the description.
        ObjectDesc d;
        auto id = o.find("id");
        if (id == o.end() || !id->is_string() || id->get<std::string>().empty())
            return fail(path + "/id", "every object needs a non-empty string id");
        d.id = id->get<std::string>();
        // The insert both tests and records the id, so the second object to use an id is the one
        // reported.
        if (!ids_.insert(d.id).second) return fail(path + "/id", "duplicated id '" + d.id + "'");
        d.name = d.id;
        if (auto n = o.find("name"); n != o.end()) {
            if (!n->is_string()) return fail(path + "/name", "expected a string");
            d.name = n->get<std::string>();
        }
        if (auto t = o.find("tag"); t != o.end()) {
            if (!t->is_string()) return fail(path + "/tag", "expected a string");
            d.tag = t->get<std::string>();
        }
        if (auto a = o.find("active"); a != o.end()) {
            if (!a->is_boolean()) return fail(path + "/active", "expected true or false");
            d.active = a->get<bool>();
        }
        if (auto p = o.find("parent"); p != o.end() && !p->is_null()) {
            if (!p->is_string()) return fail(path + "/parent", "expected an object id");
            parentId = p->get<std::string>();
        }
        if (!readVec3(o, "position", path, d.position) || !readVec3(o, "rotation", path, d.rotation) ||
            !readVec3(o, "scale", path, d.scale))
            return false;
        if (auto cs = o.find("components"); cs != o.end()) {
            if (!cs->is_array()) return fail(path + "/components", "expected an array");
            for (size_t i = 0; i < cs->size(); ++i)
                if (!readComponent((*cs)[i], path + "/components/" + std::to_string(i), d)) return false;
        }
        desc_.objects.push_back(std::move(d));
        return true;
    }

    bool readComponent(const json& c, const std::string& path, ObjectDesc& owner) {
        if (!c.is_object()) return fail(path, "expected an object");
        auto type = c.find("type");
        if (type == c.end() || !type->is_string()) return fail(path + "/type", "every component needs a type");
        const std::string typeName = type->get<std::string>();
        const TypeInfo* info = TypeRegistry::instance().find(typeName);
        // Static types and types without a factory cannot be instantiated, so they are reported
        // just like names that are not registered.
        if (!info || info->isStatic || !info->factory) return fail(path + "/type", "unknown component '" + typeName + "'");
        ComponentDesc d;
        d.type = info;
        d.jsonPath = path;
        for (auto& [k, v] : c.items()) {
            if (k == "type" || k == "comment") continue;
            // Handled before the field lookup, so a registered field called "enabled" could not be
            // set from a file; "type" and "comment" are reserved in the same way.
            if (k == "enabled") {
                if (!v.is_boolean()) return fail(path + "/enabled", "expected true or false");
                d.enabled = v.get<bool>();
                continue;
            }
            // checkFields and SceneBuilder::build both dereference the result of this lookup
            // without a test, so no unknown name may get past here.
            if (!info->field(k)) return fail(path + "/" + k, "unknown field '" + k + "' of " + typeName);
            d.fields.emplace(k, toValue(v));
        }
        owner.components.push_back(std::move(d));
        return true;
    }

    // Decodes the values into a throwaway component that is attached to no object, using the same
    // field setters as the real build. What the decoding loads through the store is cached there,
    // where the build can find it again.
    bool checkFields(const ComponentDesc& c, DecodeContext& ctx) {
        std::unique_ptr<Component> scratch = c.type->factory();
        for (auto& [name, value] : c.fields) {
            std::string err;
            if (!c.type->field(name)->set(scratch.get(), value, ctx, err)) return fail(c.jsonPath + "/" + name, err);
        }
        return true;
    }

    SceneDesc& desc_;
    AssetStore& assets_;
    std::set<std::string> ids_;
};

}  // namespace

std::shared_ptr<SceneDesc> SceneFile::parse(const std::string& text, const std::string& where, AssetStore& assets,
                                            bool requireSingleRoot, std::string& error) {
    if (text.size() > kMaxBytes) {
        error = where + ": file too large (" + std::to_string(text.size()) + " bytes)";
        return nullptr;
    }
    // Must run before json::parse, which would build the nested values that this limit is meant to
    // stop.
    DepthCheck depth(kMaxDepth);
    // The result is ignored because only `tooDeep` matters here. Without strict mode, text after
    // the first value is left for json::parse to reject.
    json::sax_parse(text, &depth, nlohmann::detail::input_format_t::json, /*strict=*/false);
    if (depth.tooDeep) {
        error = where + ": " + (depth.tooDeep->empty() ? "/" : *depth.tooDeep) + ": nested deeper than " +
                std::to_string(kMaxDepth) + " levels";
        return nullptr;
    }
    // With exceptions off, bad input gives a discarded value instead of a throw.
    json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        // Parse again with exceptions only to get the position of the fault for the message.
        std::string why = "not valid JSON";
        try {
            json discarded = json::parse(text);
        } catch (const json::exception& e) {
            // parse_error, or out_of_range for a number too large for a double.
            why = std::string("not valid JSON: ") + e.what();
        }
        error = where + ": " + why;
        return nullptr;
    }
    auto desc = std::make_shared<SceneDesc>();
    desc->file = where;
    // The parser writes straight into `desc`; on failure the null return drops the partly filled
    // description. Its `name` stays empty here, since nothing in the file sets it.
    Parser parser(*desc, assets);
    if (!parser.run(root, requireSingleRoot)) {
        error = where + ": " + (parser.failure.path.empty() ? "/" : parser.failure.path) + ": " + parser.failure.reason;
        return nullptr;
    }
    return desc;
}

std::shared_ptr<SceneDesc> SceneFile::load(const std::string& path, AssetStore& assets, bool requireSingleRoot,
                                           std::string& error) {
    // Binary mode keeps line endings as they are, so byte counts and positions in messages match
    // the file on disk.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return nullptr;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), path, assets, requireSingleRoot, error);
}

}  // namespace engine
