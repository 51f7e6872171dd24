// Path queries on the restaurant's navigation mesh: a customer's walk from the door round the counter
// and a waiter's walk across the open floor, each snapped as the floor does before it asks.
#include <benchmark/benchmark.h>

#include "engine/navigation/NavMesh.h"

namespace {

// The map scene's floor, the strip at the door, and the kitchen, counter and trash.
int AddRestaurantFloor() {
    return Engine::NavMesh::AddNavMeshData({0,
                                            {{-5, -9, 10, 18}, {-4.5f, -12, 3, 3}},
                                            {{-3, 4.5f, 6, 3}, {2.5f, 2.5f, 2, 1}, {-4.5f, 4.5f, 1, 1}}});
}

void BM_PathRoundTheCounter(benchmark::State& state) {
    const int handle = AddRestaurantFloor();
    Engine::NavMeshPath path;
    for (auto _ : state) {
        Engine::NavMesh::CalculatePath({-3, 0, -11}, {4, 0, 4}, Engine::NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.CornerCount());
    }
    Engine::NavMesh::RemoveNavMeshData(handle);
}
BENCHMARK(BM_PathRoundTheCounter);

void BM_StraightPathAndSampling(benchmark::State& state) {
    const int handle = AddRestaurantFloor();
    Engine::NavMeshPath path;
    Engine::NavMeshHit from, to;
    for (auto _ : state) {
        Engine::NavMesh::SamplePosition({0, 0, 2}, from, 10, Engine::NavMesh::AllAreas);
        Engine::NavMesh::SamplePosition({-2.5f, 0, -1}, to, 10, Engine::NavMesh::AllAreas);
        Engine::NavMesh::CalculatePath(from.position, to.position, Engine::NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.CornerCount());
    }
    Engine::NavMesh::RemoveNavMeshData(handle);
}
BENCHMARK(BM_StraightPathAndSampling);

}  // namespace
