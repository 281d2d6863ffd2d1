/*
 * Keeps values in memory and collects the changed keys, which flush hands to persist once no
 * transaction is open.
 */
#include "platform/MemoryStore.h"

namespace platform {

const nlohmann::json& MemoryStore::get(const std::string& key) const {
    static const nlohmann::json NONE;
    const auto found = values_.find(key);
    return found == values_.end() ? NONE : found->second;
}

void MemoryStore::set(const std::string& key, nlohmann::json value) {
    values_[key] = std::move(value);
    unwritten_.insert(key);
    flush();
}

void MemoryStore::transaction(const std::function<void()>& writes) {
    // Each nesting level has its own copies, so an inner failure that the outer writes catch
    // undoes only the inner changes.
    Values valuesBefore = values_;
    std::set<std::string> unwrittenBefore = unwritten_;
    ++openTransactions_;
    try {
        writes();
    } catch (...) {
        values_ = std::move(valuesBefore);
        unwritten_ = std::move(unwrittenBefore);
        --openTransactions_;
        throw;
    }
    --openTransactions_;
    flush();
}

void MemoryStore::flush() {
    // Keys stay in unwritten_ when persist fails, so the next flush retries them.
    if (openTransactions_ == 0 && !unwritten_.empty() && persist(unwritten_))
        unwritten_.clear();
}

} // namespace platform
