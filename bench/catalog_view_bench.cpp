#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <fstream>

#include "base/whole_file.h"
#include "catalog/catalog_envelope.h"
#include "catalog/catalog_tree.h"
#include "qt/catalog_tree_view.h"

// From a dropped catalog file to a painted 树型框1: the file read whole,
// decoded, the tree emptied and filled, and the view painted. The demo's
// catalog of 100,000 lessons, and ten of it laid end to end for a million.
namespace lantu {
namespace {

namespace fs = std::filesystem;

Bytes readFile(const fs::path& path) {
    return readWholeFile(path.string()).bytes;
}

fs::path catalogOfMillion() {
    static const fs::path path = [] {
        Bytes content = decodeCatalog(readFile(LANTU_DEMO_CATALOG));
        Bytes million;
        for (int k = 0; k < 10; ++k) {
            million += content;
        }
        fs::path file = fs::temp_directory_path() / "lantu-bench-1000000.lt";
        std::ofstream(file, std::ios::binary) << encodeCatalog(million);
        return file;
    }();
    return path;
}

void BM_DropToPaintedTree(benchmark::State& state) {
    fs::path file = state.range(0) == 100'000 ? fs::path(LANTU_DEMO_CATALOG) : catalogOfMillion();
    CatalogTree tree;
    qt::CatalogTreeView view(tree);
    view.resize(231, 580);
    view.show();
    QApplication::processEvents();
    for (auto _ : state) {
        tree.setContent({});
        tree.setContent(decodeCatalog(readFile(file)));
        view.repaint();
    }
    state.counters["items"] = tree.itemCount();
    state.counters["MB"] = static_cast<double>(fs::file_size(file)) / 1e6;
}
BENCHMARK(BM_DropToPaintedTree)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace lantu

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(std::filesystem::temp_directory_path() / "lantu-bench-1000000.lt");
    return 0;
}
