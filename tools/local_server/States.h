#pragma once

#include "base/Record.h"

#include <functional>
#include <typeindex>

namespace local_server {

/// One object of each type that is asked for, made on first use. A record type that has a
/// `static constexpr std::string_view savedAs` is restored from, and saved under, that name. One that also has
/// `static constexpr bool changesOnlyWhenAskedFor = true` is changed only through `get`, never through a reference
/// kept from an earlier call, so `saveChanged` writes its record anew only after it has been asked for.
class States {
public:
    explicit States(base::Json saved) : saved_(std::move(saved)) {}

    /// `arguments` go to T's constructor, the first time.
    template <class T>
    T& get(auto&... arguments)
    {
        if (const auto found = objects_.find(typeid(T)); found != objects_.end()) {
            if (found->second.record)
                records_[*found->second.record].isAskedFor = true;
            return *static_cast<T*>(found->second.object.get());
        }
        const auto object = std::make_shared<T>(arguments...);
        auto& entry = objects_[typeid(T)];
        entry.object = object;
        if constexpr (requires { T::savedAs; }) {
            base::readJson(saved_[T::savedAs], *object);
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
