#pragma once

#include "base/Record.h"

#include <functional>
#include <stdexcept>
#include <typeindex>

namespace local_server {

/// A saved state of which something is of the wrong type. Read as far as it goes, it would lose the rest at its
/// next save, so it is not read at all.
struct MisshapenState : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One object of each type that is asked for, made on first use. A record type that has a
/// `static constexpr std::string_view savedAs` is restored from, and saved under, that name. One that also has
/// `static constexpr bool changesOnlyWhenAskedFor = true` is changed only through `get`, never through a reference
/// kept from an earlier call, so `saveChanged` writes its record anew only after it has been asked for.
class States {
public:
    /// `saved` is null, or an object.
    explicit States(base::Json saved) : saved_(std::move(saved))
    {
        if (!saved_.isNull() && !saved_.isObject())
            throw MisshapenState("the saved state is no object");
    }

    /// `arguments` go to T's constructor, the first time. Throws MisshapenState when T's saved record is not wholly
    /// a T.
    template <class T>
    T& get(auto&... arguments)
    {
        if (const auto found = objects_.find(typeid(T)); found != objects_.end()) {
            if (found->second.record)
                records_[*found->second.record].isAskedFor = true;
            return *static_cast<T*>(found->second.object.get());
        }
        const auto object = std::make_shared<T>(arguments...);
        if constexpr (requires { T::savedAs; }) {
            if (const auto& saved = saved_[T::savedAs]; !saved.isNull() && !base::readWholeJson(saved, *object))
                throw MisshapenState("the saved \"" + std::string(T::savedAs) + "\" is of the wrong shape");
        }
        auto& entry = objects_[typeid(T)];
        entry.object = object;
        if constexpr (requires { T::savedAs; }) {
            constexpr bool onlyWhenAskedFor = requires
            {
                requires T::changesOnlyWhenAskedFor;
            };
            entry.record = records_.size();
            records_.push_back({T::savedAs, [&object = *object] { return base::toJson(object); }, onlyWhenAskedFor});
        }
        return *object;
    }

    /// What was restored and never asked for is saved as it came.
    base::Json save() const
    {
        auto all = saved_;
        for (const auto& record : records_)
            all.set(record.name, record.make());
        return all;
    }

    /// The whole state when it differs from that of the last call, else nothing.
    std::optional<base::Json> saveChanged()
    {
        bool changed = false;
        for (auto& record : records_) {
            if (record.changesOnlyWhenAskedFor && !record.isAskedFor && record.last)
                continue;
            record.isAskedFor = false;
            auto json = record.make();
            if (record.last && *record.last == json)
                continue;
            record.last = std::move(json);
            changed = true;
        }
        if (!changed && hasSaved_)
            return std::nullopt;
        hasSaved_ = true;
        auto all = saved_;
        for (const auto& record : records_)
            all.set(record.name, *record.last);
        return all;
    }

private:
    struct Entry {
        std::shared_ptr<void> object;
        std::optional<std::size_t> record;
    };

    struct Record {
        std::string_view name;
        std::function<base::Json()> make;
        bool changesOnlyWhenAskedFor = false;
        bool isAskedFor = true;
        std::optional<base::Json> last;  ///< As the last `saveChanged` found it.
    };

    base::Json saved_;
    std::map<std::type_index, Entry> objects_;
    std::vector<Record> records_;
    bool hasSaved_ = false;
};

}  // namespace local_server
