// Master data: decoding the fifteen group documents into rows, against parsing the same bytes
// into msgpack-cxx objects (the floor), and rebuilding every look-up from the rows.
#include <benchmark/benchmark.h>

#include <msgpack.hpp>

#include "data/master/MasterData.h"
#include "data/master/MasterDataLoader.h"
#include "data/master/MasterGroupReader.h"
#include "tools/master/MasterDataBuilder.h"

namespace {

using nlohmann::ordered_json;
// Integer division by kTables gives 1923 rows per table, so 52 tables hold 99996 rows rather than
// the full 100000.
constexpr int kTotalRows = 100000;
constexpr int kTables = 52;

// Rows of every table of a group, with varied ids, keys and texts.
template <class G>
ordered_json Rows(int perTable) {
  ordered_json doc = ordered_json::object();
  platform::ForEachField<G>([&](const auto& table) {
    using Row = typename std::decay_t<decltype(table)>::MemberType::value_type::element_type;
    // A reference into the document, taken anew for each table. Adding another key may move the
    // stored values, so it must not be kept beyond this table's turn.
    auto& list = doc[std::string(table.name)] = ordered_json::array();
    const Row blank{};
    for (int i = 0; i < perTable; ++i) {
      // A row is a plain array of values without names, so each value's meaning rests on its
      // position, which follows the order of the row type's field list.
      ordered_json row = ordered_json::array();
      platform::ForEachField<Row>([&](const auto& field) {
        using M = typename std::decay_t<decltype(field)>::MemberType;
        // Texts repeat after 97 rows (row 97 is "text_0" again), while integers start at 1 and
        // grow with the row. Since bool counts as an integral type, it is excluded by hand and,
        // like the remaining types, takes the value of a default-built row.
        if constexpr (std::is_same_v<M, std::string>) row.push_back("text_" + std::to_string(i % 97));
        else if constexpr (std::is_integral_v<M> && !std::is_same_v<M, bool>) row.push_back(static_cast<M>(i + 1));
        else if constexpr (std::is_floating_point_v<M>) row.push_back(0.5 * i);
        else row.push_back(field.Get(blank));
      });
      list.push_back(std::move(row));
    }
  });
  return doc;
}

struct Fixture {
  std::vector<std::pair<std::string, std::vector<uint8_t>>> groups;
  std::size_t bytes = 0;
  Fixture() {
    const int perTable = kTotalRows / kTables;
    // The group type can't be deduced from the arguments, hence the explicit `operator()<...>`
    // calls below. The size is added up before the buffer is moved away.
    auto add = [&]<class G>(std::string name) {
      auto encoded = tools::MasterDataBuilder::EncodeGroup(name, Rows<G>(perTable));
      bytes += encoded->size();
      groups.emplace_back(std::move(name), std::move(*encoded));
    };
    add.operator()<Master::Person>("Person");
    add.operator()<Master::Weapon>("Weapon");
    add.operator()<Master::Skill>("Skill");
    add.operator()<Master::Mission>("Mission");
    add.operator()<Master::LoginBonus>("LoginBonus");
    add.operator()<Master::Achievement>("Achievement");
    add.operator()<Master::Item>("Item");
    add.operator()<Master::Scenario>("Scenario");
    add.operator()<Master::BasecampEventList>("BasecampEventList");
    add.operator()<Master::BasecampTalkList>("BasecampTalkList");
    add.operator()<Master::InterruptDescription>("InterruptDescription");
    add.operator()<Master::Gasha>("Gasha");
    add.operator()<Master::UnicodeList>("UnicodeList");
    add.operator()<Master::BaseBackground>("BaseBackground");
    add.operator()<Master::DataBaseVoice>("DataBaseVoice");
  }
};

// Built on the first call and then shared by the benchmarks, so the encoding is done once per
// process.
const Fixture& Data() {
  static const Fixture fixture;
  return fixture;
}

void DecodeAll() {
  for (const auto& [name, bytes] : Data().groups) {
    std::string error;
    // A failed decode throws and so stops the run, instead of letting a benchmark report the time
    // of partial work.
    auto asset = Master::MasterDataLoader::Decode(name, bytes, &error);
    if (!asset) throw std::runtime_error(error);
    asset->bind();
  }
}

void BM_DecodeGroups(benchmark::State& state) {
  for (auto _ : state) DecodeAll();
  // Evaluated from left to right, so the product is cut down to a multiple of 52: one iteration
  // counts 99996 rows.
  state.SetItemsProcessed(state.iterations() * kTotalRows / kTables * kTables);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Data().bytes));
}
BENCHMARK(BM_DecodeGroups)->Unit(benchmark::kMillisecond);

void BM_MsgpackParseOnly(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& [name, bytes] : Data().groups) {
      // The handle owns the parsed objects, so freeing them at the end of each pass is part of the
      // measured time.
      msgpack::object_handle handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
      benchmark::DoNotOptimize(handle.get().type);
    }
  }
  state.SetItemsProcessed(state.iterations() * kTotalRows / kTables * kTables);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Data().bytes));
}
BENCHMARK(BM_MsgpackParseOnly)->Unit(benchmark::kMillisecond);

void BM_Reset(benchmark::State& state) {
  // Decodes and binds the groups once, outside the timing, so that the loop has rows to rebuild
  // the look-ups from.
  DecodeAll();
  for (auto _ : state) Master::MasterData::Reset();
  state.SetItemsProcessed(state.iterations() * kTotalRows / kTables * kTables);
}
BENCHMARK(BM_Reset)->Unit(benchmark::kMillisecond);

}  // namespace
