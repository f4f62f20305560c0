/*
 * Turns JSON into a controller in two stages: the Read functions check the shape and types of the
 * fields and fill the vectors, then Problems checks that the result makes sense as a whole. One
 * Reader is passed through all of them and carries the first error. Its methods return a fallback
 * after a failure, so the callers test Ok between steps and the half-filled controller is dropped
 * at the end. Names that refer to other entries are not looked up while reading, which leaves the
 * order of the lists free.
 */
#include "engine/anim/animator_controller_json.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

// Reads fields without exceptions: the first failure is kept and later reads are skipped.
class Reader {
  public:
    // Doubles as the state of the reader: empty means no failure, so a message passed to Fail must
    // not be empty.
    std::string error;

    bool Ok() const { return error.empty(); }
    // Keeping the first message matters because one fault can raise several. For an entry that is
    // not an object, Field fails first and Text then adds a missing key, which is ignored.
    void Fail(std::string message) {
        if (error.empty()) error = std::move(message);
    }

    // Null means either an absent key or a failure already recorded, and callers treat both as no
    // value. A key holding a JSON null is present, so it reaches the type check of the caller
    // instead of giving the fallback.
    const json* Field(const json& o, const char* key, const std::string& where) {
        if (!o.is_object()) {
            Fail(where + " must be an object");
            return nullptr;
        }
        auto it = o.find(key);
        return it == o.end() ? nullptr : &*it;
    }
    // With required false an absent key gives an empty text without an error, but a value of
    // another type still fails.
    std::string Text(const json& o, const char* key, const std::string& where, bool required = true) {
        const json* v = Field(o, key, where);
        if (!v) {
            if (required) Fail(where + ": missing \"" + key + "\"");
            return {};
        }
        if (!v->is_string()) {
            Fail(where + ": \"" + key + "\" must be a text");
            return {};
        }
        return v->get<std::string>();
    }
    float Number(const json& o, const char* key, const std::string& where, float fallback) {
        const json* v = Field(o, key, where);
        if (!v) return fallback;
        std::optional<float> f = AsFloat(*v);
        if (!f) {
            Fail(where + ": \"" + key + "\" must be a number");
            return fallback;
        }
        return *f;
    }
    // A number a float can hold; larger ones would not survive the conversion.
    static std::optional<float> AsFloat(const json& v) {
        if (!v.is_number()) return std::nullopt;
        double d = v.get<double>();
        // The range is tested on the double, before narrowing: 1e39 is a fine double but beyond
        // the largest float, so it is refused.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(d);
    }
    int Integer(const json& o, const char* key, const std::string& where, int fallback) {
        const json* v = Field(o, key, where);
        if (!v) return fallback;
        // The type test comes first, so the value is only fetched from an integer. A number
        // written as 1.0 is stored as floating point and is refused here, although it is whole.
        if (!v->is_number_integer() || v->get<long long>() < INT32_MIN || v->get<long long>() > INT32_MAX) {
            Fail(where + ": \"" + key + "\" must be a 32-bit integer");
            return fallback;
        }
        return static_cast<int>(v->get<long long>());
    }
    bool Flag(const json& o, const char* key, const std::string& where, bool fallback) {
        const json* v = Field(o, key, where);
        if (!v) return fallback;
        if (!v->is_boolean()) {
            Fail(where + ": \"" + key + "\" must be true or false");
            return fallback;
        }
        return v->get<bool>();
    }
    // An absent list is not an error; the callers read null as nothing to add.
    const json* List(const json& o, const char* key, const std::string& where) {
        const json* v = Field(o, key, where);
        if (!v) return nullptr;
        if (!v->is_array()) {
            Fail(where + ": \"" + key + "\" must be a list");
            return nullptr;
        }
        return v;
    }
};

std::optional<AnimatorParameterType> TypeByName(const std::string& s) {
    if (s == "bool") return AnimatorParameterType::Bool;
    if (s == "trigger") return AnimatorParameterType::Trigger;
    if (s == "int") return AnimatorParameterType::Int;
    if (s == "float") return AnimatorParameterType::Float;
    return std::nullopt;
}

std::optional<ConditionMode> ModeByName(const std::string& s) {
    if (s == "if") return ConditionMode::If;
    if (s == "ifNot") return ConditionMode::IfNot;
    if (s == "greater") return ConditionMode::Greater;
    if (s == "less") return ConditionMode::Less;
    if (s == "equals") return ConditionMode::Equals;
    if (s == "notEqual") return ConditionMode::NotEqual;
    return std::nullopt;
}

void ReadParameters(Reader& r, const json& data, AnimatorController& c) {
    const json* list = r.List(data, "parameters", "controller");
    if (!list) return;
    for (std::size_t i = 0; i < list->size() && r.Ok(); ++i) {
        const json& p = (*list)[i];
        // Entries are named by their position counted from 0, since the name itself may be what is
        // missing.
        std::string where = "parameter " + std::to_string(i);
        AnimatorParameter param;
        param.name = r.Text(p, "name", where);
        std::string typeName = r.Text(p, "type", where);
        // Leaves before the type is looked up, as a failed read has given an empty text that is no
        // type name.
        if (!r.Ok()) return;
        auto type = TypeByName(typeName);
        if (!type) {
            r.Fail(where + ": unknown type \"" + typeName + "\"");
            return;
        }
        param.type = *type;
        // The default is read according to the type just found, so a Bool with a default of 1
        // fails. A trigger's default is not looked at.
        if (param.type == AnimatorParameterType::Bool) param.defaultBool = r.Flag(p, "default", where, false);
        if (param.type == AnimatorParameterType::Int) param.defaultInt = r.Integer(p, "default", where, 0);
        if (param.type == AnimatorParameterType::Float) param.defaultFloat = r.Number(p, "default", where, 0);
        c.parameters.push_back(std::move(param));
    }
}

void ReadStates(Reader& r, const json& data, AnimatorController& c) {
    const json* list = r.List(data, "states", "controller");
    if (!list) return;
    for (std::size_t i = 0; i < list->size() && r.Ok(); ++i) {
        const json& s = (*list)[i];
        std::string where = "state " + std::to_string(i);
        AnimatorState state;
        state.name = r.Text(s, "name", where);
        state.length = r.Number(s, "length", where, 1);
        state.loop = r.Flag(s, "loop", where, false);
        state.speed = r.Number(s, "speed", where, 1);
        // The events loop also stops at the first failure. The state is still appended after that,
        // which does no harm because the whole controller is then discarded.
        if (const json* events = r.List(s, "events", where)) {
            for (std::size_t k = 0; k < events->size() && r.Ok(); ++k) {
                const json& e = (*events)[k];
                std::string ewhere = where + " event " + std::to_string(k);
                AnimationEvent ev;
                ev.time = r.Number(e, "time", ewhere, 0);
                ev.method = r.Text(e, "method", ewhere);
                ev.atEnd = r.Flag(e, "atEnd", ewhere, false);
                if (const json* arg = r.Field(e, "arg", ewhere)) {
                    // Integers must be tested first, because is_number holds for them too. Thus 1
                    // is passed as an int and 1.0 as a float; true, null, lists and objects are
                    // refused. Without the key the event keeps its default argument.
                    if (arg->is_number_integer())
                        ev.arg = r.Integer(e, "arg", ewhere, 0);
                    else if (arg->is_number())
                        ev.arg = r.Number(e, "arg", ewhere, 0);
                    else if (arg->is_string())
                        ev.arg = arg->get<std::string>();
                    else
                        r.Fail(ewhere + ": \"arg\" must be a number or a text");
                }
                state.events.push_back(std::move(ev));
            }
        }
        c.states.push_back(std::move(state));
    }
}

void ReadTransitions(Reader& r, const json& data, AnimatorController& c) {
    const json* list = r.List(data, "transitions", "controller");
    if (!list) return;
    for (std::size_t i = 0; i < list->size() && r.Ok(); ++i) {
        const json& t = (*list)[i];
        std::string where = "transition " + std::to_string(i);
        AnimatorTransition tr;
        // The key is tested first because Text gives an empty text for an absent one, and that
        // would set a source state instead of leaving the transition open to any state.
        if (r.Field(t, "from", where)) tr.from = r.Text(t, "from", where);
        tr.to = r.Text(t, "to", where);
        // The presence of the key is what turns the exit time on: an exitTime of 0 still counts as
        // having one.
        if (r.Field(t, "exitTime", where)) tr.AtExitTime(r.Number(t, "exitTime", where, 1));
        if (const json* conds = r.List(t, "conditions", where)) {
            for (std::size_t k = 0; k < conds->size() && r.Ok(); ++k) {
                const json& cj = (*conds)[k];
                std::string cwhere = where + " condition " + std::to_string(k);
                AnimatorCondition cond;
                cond.parameter = r.Text(cj, "parameter", cwhere);
                std::string modeName = r.Text(cj, "mode", cwhere);
                // Read for every mode, so a threshold of the wrong type fails even where the mode
                // makes no use of it.
                cond.threshold = r.Number(cj, "threshold", cwhere, 0);
                if (!r.Ok()) return;
                auto mode = ModeByName(modeName);
                if (!mode) {
                    r.Fail(cwhere + ": unknown mode \"" + modeName + "\"");
                    return;
                }
                cond.mode = *mode;
                tr.conditions.push_back(std::move(cond));
            }
        }
        c.transitions.push_back(std::move(tr));
    }
}

}  // namespace

// Fills error only on failure and leaves it untouched on success; a null error is allowed and
// merely loses the reason.
std::optional<AnimatorController> AnimatorControllerFromJson(const json& data, std::string* error) {
    Reader r;
    AnimatorController c;
    if (!data.is_object()) r.Fail("controller must be an object");
    // The name is read first so that later messages can quote it; a failure before or during this
    // read quotes an empty name.
    if (r.Ok()) c.name = r.Text(data, "name", "controller", false);
    if (r.Ok()) c.defaultState = r.Text(data, "defaultState", "controller", false);
    if (r.Ok()) ReadParameters(r, data, c);
    if (r.Ok()) ReadStates(r, data, c);
    if (r.Ok()) ReadTransitions(r, data, c);
    // Runs only on data that was read completely, so a shape error is not followed by complaints
    // about entries that were never read. Just the first problem is passed on.
    if (r.Ok()) {
        auto problems = c.Problems();
        if (!problems.empty()) r.Fail(problems.front());
    }
    if (!r.Ok()) {
        if (error) *error = "animator controller '" + c.name + "': " + r.error;
        return std::nullopt;
    }
    return c;
}

std::optional<AnimatorController> ParseAnimatorController(std::string_view text, std::string* error) {
    // The null is the unused parser callback, and false turns exceptions off: text that does not
    // parse, an empty one included, comes back as a discarded value, which has to be checked
    // before use.
    json data = json::parse(text.begin(), text.end(), nullptr, false);
    if (data.is_discarded()) {
        if (error) *error = "animator controller: not valid JSON";
        return std::nullopt;
    }
    return AnimatorControllerFromJson(data, error);
}

}  // namespace engine
