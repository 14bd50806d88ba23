// Keeps the game object library non-empty while game folders grow.
namespace fen::game { void LinkAnchor() {} }
